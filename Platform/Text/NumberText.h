#pragma once

#include <cstdint>
#include <string>

namespace Platform::Text {

// Numbers as the device's culture writes them (ICU's default locale, which follows the
// system's language settings): its digits and decimal separator, no grouping separators.
// FormatNumber(7.714, 2, 2) is "7.71" in English and "7,71" in German; FormatNumber(37, 0, 6)
// is "37". Not a number reads "NaN" and an infinity "∞", as ICU writes them.
std::string FormatNumber(double value, int minFractionDigits, int maxFractionDigits);
std::string FormatInteger(int64_t value);

// Makes `locale` (a BCP 47 tag such as "de-DE") the device's culture while the scope lives;
// tests pin the culture with it. Scopes nest. Main thread only.
class CultureScope {
public:
    explicit CultureScope(const std::string& locale);
    ~CultureScope();
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    std::string previous;
};

} // namespace Platform::Text
