/*
 * Holds small components that work independently of each other, for trying things out in a scene.
 * The frame time display smooths its value in each update and draws it in the console's GUI pass.
 * The tile walker fills a template pool at its start, lays the first tiles from it, and then lays
 * another whenever the next free place comes within reach.
 */
#include "devtools/checks/TestScripts.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/Screen.h"

using namespace Platform;

namespace {

constexpr float frameTimeSmoothing = 0.1f;
constexpr float degreesPerFrame = 4;
// With at least two different templates, a copy comes round again after four tiles at the
// earliest, which is 200 units behind the place it moves to.
constexpr int copiesPerTile = 2;
constexpr float tileLength = 50;
constexpr float laidAhead = 100;

} // namespace

void FPSDisplay::Describe(Fields<FPSDisplay>& fields)
{
    fields.Add("textColor", &FPSDisplay::textColor);
}

DebugConsole::Label FPSDisplay::CurrentLabel() const
{
    const Vector2Int screen = Screen::Current().size;
    const float milliseconds = deltaTime * 1000;
    // Before the first update the time is still 0, and the rate is then shown as 0 instead of
    // being divided out.
    const float rate = deltaTime > 0 ? 1 / deltaTime : 0;
    return {.area = {Vector2(0), Vector2(screen.x, screen.y * 2 / 100)},
            .text = fmt::format("{:.1f} ms ({:.0f} fps)", std::round(milliseconds * 10) / 10, std::round(rate)),
            .fontSize = screen.y * 2 / 40,
            .color = textColor};
}

void FPSDisplay::Start()
{
    Listen(DebugConsole::GuiPass(), [this] {
        if (IsRunning())
            DebugConsole::DrawLabel(CurrentLabel());
    });
}

void FPSDisplay::Update()
{
    // Goes a tenth of the way to the newest frame's time, so that a single slow frame hardly
    // shows: from 0.020, a frame of 0.030 gives 0.021.
    deltaTime += (Time::Delta() - deltaTime) * frameTimeSmoothing;
}

void SimpleMovement::Start()
{
    Input::ResetAxes();
}

void SimpleMovement::Update()
{
    const auto turn = [this](float degrees, Vector3 axis) {
        // Multiplying on the right turns the object about its own axes, and normalizing keeps
        // rounding errors from building up over many frames.
        if (degrees != 0)
            Object().SetRotation(glm::normalize(Object().Rotation() * AngleAxis(degrees, axis)));
    };
    turn(-degreesPerFrame * Input::Axis("Vertical"), worldRight);
    turn(degreesPerFrame * Input::Axis("Horizontal"), worldUp);
}

void MouseFollow::Describe(Fields<MouseFollow>& fields)
{
    fields.Add("trans", &MouseFollow::trans);
}

void MouseFollow::Update()
{
    const Camera* camera = Camera::Main();
    if (!trans || !camera || !Input::IsHeld(Key::MouseLeft))
        return;
    const Vector3 point = camera->ScreenToWorldPoint({Input::PointerPosition(), camera->nearClip});
    // Only x and y follow the pointer; the object keeps its depth.
    trans->SetPosition({point.x, point.y, trans->Position().z});
}

void Move::Describe(Fields<Move>& fields)
{
    fields.Add("speed", &Move::speed);
    fields.Add("forward", &Move::forward);
    fields.Add("tiles", &Move::tiles);
    fields.Add("zPos", &Move::zPos);
    fields.Add("starTiles", &Move::starTiles);
}

void Move::Start()
{
    // The pools must exist before the first tile is laid, since Reuse does nothing for a template
    // without one.
    for (const Asset<Template>& tile : tiles)
        pool.CreatePool(*tile, copiesPerTile);
    for (int i = 0; i < starTiles; ++i)
        LayTile();
}

void Move::Update()
{
    // Starting from 0 with two tiles laid at 0 and 50, zPos is 100. As soon as the object is past
    // 0, the third tile goes to 100 and zPos becomes 150.
    if (zPos < Object().Position().z + laidAhead)
        LayTile();
    Object().SetPosition(Object().Position() + forward * speed * Time::Delta());
}

void Move::LayTile()
{
    // Without this test the loop below would never end when all entries are the same template. An
    // empty list also gives false, so nothing is drawn from it and Reuse gets a null template.
    const bool hasAnother = std::ranges::any_of(tiles, [this](const auto& tile) { return tile.get() != prevRand; });
    while (hasAnother && num == prevRand)
        num = tiles[Random::Global().Range(0, static_cast<int>(tiles.size()))].get();
    pool.Reuse(num, {0, 0, zPos}, noRotation);
    prevRand = num;
    zPos += tileLength;
}
