/*
 * Parses the XML assets, then builds those that can stand alone and checks what came out. The
 * first pass of CheckLayouts gathers the layouts and the templates that others use; only when it
 * is complete can the second pass tell which layouts to leave out. CheckObjects then takes one
 * layout through loading, its localized keys, its animators and the failures of the builder.
 * Problems are added to the shared report, and a broken layout does not stop the rest.
 */
#include "content-check/rules/Rules.h"
#include "core/localization/LocalizationManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/data/Documents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace Sorvanta::ContentCheck {
namespace {

/// The states whose end the code waits for, wherever they occur.
constexpr std::string_view awaitedStates[] = {"Show",
                                              "Hide",
                                              "HideWithCommand",
                                              "Selected",
                                              "Disposed",
                                              "Buff",
                                              "Debuff",
                                              "SlideIn",
                                              "SlideOut",
                                              "FadeIn",
                                              "FadeOut",
                                              "Attack1",
                                              "Attack2",
                                              "Magic",
                                              "Damaged",
                                              "ShowPlayer",
                                              "ShowPlayerSpellCard",
                                              "ShowEnemy",
                                              "ShowEnemySpellCard"};

/// Adds the templates that the node builds on.
void CollectBases(const DataNode& node, std::set<std::string>& bases)
{
    // Both places where the name could lie are added without looking at which exists: "Foo" gives
    // templates/Foo.xml and Foo.xml. A path that matches no file does no harm, since the set is
    // only asked about listed files.
    if (const std::string_view use = node.Get("use"); !use.empty())
        bases.insert({fmt::format("templates/{}.xml", use), fmt::format("{}.xml", use)});
    for (const DataNode& child : node.children)
        CollectBases(child, bases);
}

void CheckAnimator(Report& report, const std::string& path, Animator& animator)
{
    for (const Failure& fault : animator.Faults())
        report.Add(fmt::format("{}: {}", path, fault.reason));
    for (std::string_view name : awaitedStates) {
        // An animator need not have each of these states, so an empty result is passed over. A
        // looping state is a problem because it has no end to wait for.
        if (const auto state = animator.StateInfo(name); state && state->isLooping)
            report.Add(
                fmt::format("{}: {}: the code waits for \"{}\", which loops", path, animator.Object().Path(), name));
    }
}

void CheckLocalizedKeys(Report& report, const DataNode& node)
{
    const DataNode::Attribute* key = node.Find("categoryAndKey");
    // An entry whose text is empty is reported just like a missing one.
    if (key && LocalizationManager::GetLocalizedString(key->value).empty())
        report.Add(key->origin.Blame(fmt::format("the localization table has no \"{}\"", key->value)).reason);
    for (const DataNode& child : node.children)
        CheckLocalizedKeys(report, child);
}

/// Makes the objects without bringing them to life, so that no screen starts.
void CheckObjects(Report& report, const std::string& path)
{
    // A layout that does not load is reported once, and nothing is built from it.
    if (const Result<Asset<Template>> loaded = Template::Load(path); !loaded)
        return report.Add(loaded.Reason());
    const auto description = std::make_shared<const DataNode>(std::move(*LoadDocument(path)));
    CheckLocalizedKeys(report, *description);
    ObjectBuilder builder(description, {});
    for (Animator* animator : builder.Root().GetComponentsInChildren<Animator>())
        CheckAnimator(report, path, *animator);
    // Abandon comes after the animators have been visited, because they belong to the objects that
    // the builder gives up here.
    for (const Failure& failure : builder.Abandon())
        report.Add(failure.reason);
    World::Current().FreeDestroyed();
}

} // namespace

void CheckLayouts(Report& report)
{
    std::vector<std::string> layouts;
    std::set<std::string> bases;
    for (const std::string& path : AssetFiles::List("", ".xml")) {
        const Result<DataNode> root = DataNode::Parse(AssetFiles::Read(path).ValueOr(""), path);
        if (!root) {
            report.Add(root.Reason());
            // The templates that an unparsable file uses are not collected, so one that nothing
            // else uses is checked by itself.
            continue;
        }
        // This comes before the test of the root's name, because files with other roots can use
        // templates too.
        CollectBases(*root, bases);
        if (root->name == "Object" || root->name == "Scene")
            layouts.push_back(path);
    }
    // What others build on may be incomplete by itself; it is checked as a part of each of them.
    for (const std::string& path : layouts) {
        if (!bases.contains(path))
            CheckObjects(report, path);
    }
}

} // namespace Sorvanta::ContentCheck
