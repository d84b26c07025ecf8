/*
 * Adds the engine's component types to ComponentRegistry in one call: animation, graphics and
 * physics here, and the interface's through RegisterUiComponents. It has to run before data that
 * names any of these types is read.
 */
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/models/Model.h"
#include "platform/graphics/models/SpringBone.h"
#include "platform/graphics/particles/Halo.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Ui.h"

void Platform::RegisterEngineComponents()
{
    ComponentRegistry::Add<Animator>();
    ComponentRegistry::Add<Camera, Light, MeshRenderer, Model, SpringBone, Halo, ParticleSystem>();
    ComponentRegistry::Add<BoxCollider, SphereCollider>();
    RegisterUiComponents();
}
