#pragma once

namespace Platform {

// A point or size in the plane.
struct Vec2 {
    float x = 0;
    float y = 0;

    // t is not clamped; exact at t = 0 and t = 1.
    static constexpr Vec2 Lerp(const Vec2& from, const Vec2& to, float t)
    {
        return {(1 - t) * from.x + t * to.x, (1 - t) * from.y + t * to.y};
    }

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
};

// A position, scale or rotation in space; the plane's third axis for scales and depth.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // t is not clamped; exact at t = 0 and t = 1.
    static constexpr Vec3 Lerp(const Vec3& from, const Vec3& to, float t)
    {
        return {(1 - t) * from.x + t * to.x, (1 - t) * from.y + t * to.y, (1 - t) * from.z + t * to.z};
    }

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
};

} // namespace Platform
