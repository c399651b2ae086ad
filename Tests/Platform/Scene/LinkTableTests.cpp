/*
 * Checks that a LinkTable, filled with member pointers under field names, reports each set link of
 * a component together with the object it leads to. The test wires up a small scene, registers the
 * fields of one component type and compares all that ForEach reports, gathered into a map from
 * field name to object path. It then destroys one target to see the weak link drop out.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Scene/LinkTable.h"

#include <gtest/gtest.h>

#include <map>

using namespace Platform;
using TestSupport::SceneRig;

namespace {

struct Target : ComponentOf<Target> {};
struct Base : Component {
    SceneObject* screen = nullptr;
};
struct Linking final : Base {
    Target* target = nullptr;
    Target* unset = nullptr;
    WeakRef<Target> weak;
    std::vector<SceneObject*> pages;
    std::array<Target*, 2> sides {};
};
struct Unlisted : ComponentOf<Unlisted> {
    SceneObject* hidden = nullptr;
};

// A link to a component is also reported as an object, so Path() works for every kind of field.
// Being a map, the result ignores the order of the reports.
std::map<std::string, std::string> LinksOf(const LinkTable& table, const Component& component)
{
    std::map<std::string, std::string> out;
    table.ForEach(component, [&](const std::string& field, const SceneObject& target) { out[field] = target.Path(); });
    return out;
}

} // namespace

TEST(LinkTable, NamesEverySetLinkWithThePathOfItsObject)
{
    SceneRig rig;
    auto& a = rig.Root().CreateChild("A");
    auto& b = rig.Root().CreateChild("B");
    auto& targetA = a.AddComponent<Target>();
    auto& targetB = b.AddComponent<Target>();
    auto& linking = a.AddComponent<Linking>();
    linking.screen = &b;
    linking.target = &targetB;
    linking.weak = targetA.Weak();
    // The null in the middle shows that entries keep their own index: pages[0] and pages[2] are
    // listed, and pages[2] does not move up to 1.
    linking.pages = {&a, nullptr, &b};
    linking.sides = {nullptr, &targetA};
    auto& unlisted = b.AddComponent<Unlisted>();
    unlisted.hidden = &a;

    LinkTable table;
    // The member pointer belongs to Base, so the explicit Linking is what ties this entry to the
    // component type.
    table.Add<Linking>("screen", &Base::screen)
        .Add<Linking>("target", &Linking::target)
        .Add<Linking>("unset", &Linking::unset)
        .Add<Linking>("weak", &Linking::weak)
        .Add<Linking>("pages", &Linking::pages)
        .Add<Linking>("sides", &Linking::sides);
    const std::map<std::string, std::string> expected = {
        {"screen", "Root/B"}, {"target", "Root/B"},     {"weak", "Root/A"},
        {"pages[0]", "Root/A"}, {"pages[2]", "Root/B"}, {"sides[1]", "Root/A"},
    };
    EXPECT_EQ(LinksOf(table, linking), expected);
    EXPECT_TRUE(LinksOf(table, unlisted).empty()) << "a type with no entry lists nothing";

    // A weak link whose target went lists nothing.
    a.CreateChild("C").AddComponent<Target>();
    linking.weak = a.Child(0).GetComponent<Target>()->Weak();
    a.Child(0).DestroyNow();
    EXPECT_FALSE(LinksOf(table, linking).contains("weak"));
}
