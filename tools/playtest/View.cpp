/*
 * Renders a stage with chosen characters or models and writes it as one PNG. The first argument
 * names the picture; the others are grouped into nodes, the first for the shot and one more for
 * each thing. The shot is read before the engine starts and shapes the stage, then the things are
 * placed in it. After that the engine is stepped to each requested time, and the captures are
 * pasted side by side into one sheet.
 */
#include "app/Game.h"
#include "battle/stage/characters/EnemyChara3DModelController.h"
#include "battle/stage/environment/EnvironmentManager.h"
#include "core/state/GameManager.h"
#include "harness/SteppedEngine.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetFiles.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Screen.h"
#include "playtest/Commands.h"

namespace Playtest {
namespace {

using namespace Sorvanta;

/// The words before the first thing.
struct Shot {
    static void Describe(Fields<Shot>& fields)
    {
        fields.Add("environment", &Shot::environment);
        fields.Add("high", &Shot::isHigh);
        fields.Add("camera", &Shot::camera);
        fields.Add("aim", &Shot::aim);
        fields.Add("fov", &Shot::fieldOfView);
        fields.Add("size", &Shot::size);
        fields.Add("times", &Shot::times);
    }

    EnvironmentType environment = EnvironmentType::Evening;
    bool isHigh = false;
    Vector3 camera{1.2f, 4.2f, -10.5f};
    Vector3 aim{0, 0.9f, 0.5f};
    float fieldOfView = 55;
    Vector2 size = Screen::referenceSize;
    /// One picture is taken at each of these times, and they are laid side by side.
    std::vector<float> times{0.5f};
};

/// A template or a model file, with the words that follow its name.
struct Thing {
    static void Describe(Fields<Thing>& fields)
    {
        fields.Add("at", &Thing::position);
        fields.Add("turn", &Thing::turn);
        fields.Add("play", &Thing::motion);
        fields.Add("variant", &Thing::variant);
    }

    Vector3 position{0};
    float turn = 0;
    /// A `CharaAnimationType`, for a character, or the name of an animator's state.
    std::string motion;
    int variant = 0;
};

/// One node for the shot and one for each thing, whose attributes are the "name=value" words.
std::vector<DataNode> Group(Arguments words)
{
    std::vector<DataNode> nodes{{"view"}};
    for (const std::string_view word : words) {
        // Splits at the first equals sign, so a value may contain more of them. "a.png fov=40 tree
        // turn=90 rock" gives view with fov, tree with turn, and a bare rock. The list starts with
        // the view node, so `back()` has something to take the attribute even before the first
        // thing is named.
        if (const size_t equals = word.find('='); equals != word.npos)
            nodes.back().Set({std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))});
        else
            nodes.push_back({std::string(word)});
    }
    return nodes;
}

template <class T>
T ReadOrExit(const DataNode& node)
{
    T value;
    ReadContext context;
    // A word that does not fit ends the process here, so callers can use the result without a
    // check.
    if (const Status read = FieldsOf<T>().Read(&value, node, context); !read) {
        fmt::print(stderr, "{}\n", read.Reason());
        std::exit(EXIT_FAILURE);
    }
    return value;
}

void BuildStage(Harness::SteppedEngine& engine, const Shot& shot)
{
    // Set before the scenery is created, so that the objects find the mode already chosen.
    GameManager::Instance().SettingInfo().isHighGraphicMode = shot.isHigh;
    engine.Instantiate(R"(<Object><Object use="stage/MainCamera"/><Object use="stage/Scenery"/></Object>)");
    Camera& camera = *Camera::Main();
    camera.fieldOfView = shot.fieldOfView;
    // The position comes before `LookAt`, which turns the camera from where it stands at that
    // moment.
    camera.Object().SetPosition(shot.camera);
    camera.Object().LookAt(shot.aim);
    engine.Step();
    EnvironmentManager::Instance()->SetEnvironment(shot.environment);
    engine.Step();
}

void Place(Harness::SteppedEngine& engine, const std::string& name, const Thing& thing)
{
    // A template brings its own components. Any other name is taken as a model file and wrapped in
    // an object with an `Animator`, so that "play" has something to act on.
    const bool isTemplate = AssetFiles::Exists(fmt::format("templates/{}.xml", name));
    GameObject& object =
        engine.Instantiate(isTemplate ? fmt::format(R"(<Object use="{}"/>)", name)
                                      : fmt::format(R"(<Object><Model file="{}"/><Animator/></Object>)", name));
    object.SetLocalPosition(thing.position);
    object.SetLocalEulerAngles({0, thing.turn, 0});
    if (auto* enemy = object.GetComponent<EnemyChara3DModelController>())
        enemy->Init(thing.variant);

    auto* character = object.GetComponent<Chara3DModelControllerBase>();
    // A motion that names a `CharaAnimationType` goes to the character controller. When it names
    // none, or the object has no such controller, the same word is tried as a state of the
    // animator. Without a motion the animator is left as it is.
    if (const auto type = ParseEnum<CharaAnimationType>(thing.motion); type && character)
        character->PlayAnimation(*type);
    else if (auto* animator = object.GetComponent<Animator>(); animator && !thing.motion.empty())
        animator->Play(thing.motion);
}

} // namespace

int View(Arguments arguments)
{
    if (arguments.empty()) {
        fmt::print(stderr, "Name the picture to write.\n");
        return EXIT_FAILURE;
    }
    const std::vector<DataNode> nodes = Group(arguments.subspan(1));
    const auto shot = ReadOrExit<Shot>(nodes.front());
    Harness::SteppedEngine engine;
    RegisterComponents();
    BuildStage(engine, shot);
    for (const DataNode& node : std::span(nodes).subspan(1))
        Place(engine, node.name, ReadOrExit<Thing>(node));

    // Each side is at least 1 pixel, and the screen and the sheet use the same whole numbers.
    const Vector2Int size = Screen::Current().size = glm::max(Vector2Int(shot.size), 1);
    Bitmap sheet(size.x * static_cast<int>(shot.times.size()), size.y);
    float now = 0;
    for (int left = 0; const float time : shot.times) {
        // Steps by the gap since the last picture: times 0.5, 1.25 and 2 step 0.5, 0.75 and 0.75
        // seconds. The times must therefore ascend, or a step would be negative. `left` grows by
        // one picture's width, such as 0, 640, 1280. The count starts after the steps taken in
        // `BuildStage`.
        engine.StepSeconds(time - std::exchange(now, time));
        sheet.Paste(Renderer::Instance().Capture(), std::exchange(left, left + size.x), 0);
    }
    if (!sheet.SavePng(arguments.front())) {
        fmt::print(stderr, "Cannot write {}\n", arguments.front());
        return EXIT_FAILURE;
    }
    fmt::print("{}: {} draw calls\n", arguments.front(), Renderer::Instance().DrawCalls());
    // The picture is written even when the engine logged errors, but the exit code then reports
    // failure.
    return engine.log.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Playtest
