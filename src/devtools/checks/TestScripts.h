#pragma once

#include "devtools/checks/TemplatePool.h"
#include "platform/console/DebugConsole.h"

// Small components to put on any object while trying something out.

/// Shows the smoothed frame time in the screen's top left corner.
class FPSDisplay : public Platform::Component {
public:
    static void Describe(Platform::Fields<FPSDisplay>& fields);

    Platform::DebugConsole::Label CurrentLabel() const;

private:
    void Start() override;
    void Update() override;

    float deltaTime = 0;
    Platform::Color textColor = Platform::Color::White();
};

/// Turns its object by the input axes.
class SimpleMovement : public Platform::Component {
private:
    void Start() override;
    void Update() override;
};

/// While the left mouse button is held, moves an object across to the pointer's place on the camera's near plane.
class MouseFollow : public Platform::Component {
public:
    static void Describe(Platform::Fields<MouseFollow>& fields);

private:
    void Update() override;

    Platform::Ref<Platform::GameObject> trans;
};

/// Moves on without end, laying tiles ahead of itself. No tile is like the one before, unless there is no other.
class Move : public Platform::Component {
public:
    static void Describe(Platform::Fields<Move>& fields);

private:
    void Start() override;
    void Update() override;
    void LayTile();

    float speed = 0;
    Platform::Vector3 forward = Platform::worldForward;
    std::vector<Platform::Asset<Platform::Template>> tiles;
    /// Where the next tile goes.
    float zPos = 0;
    /// How many tiles are laid at the start.
    int starTiles = 2;
    /// The templates of the tile before and of the present one.
    const Platform::Template* prevRand = nullptr;
    const Platform::Template* num = nullptr;
    Sorvanta::TemplatePool pool;
};
