#pragma once

#include "core/base/Namespaces.h"

#include <string>

// What the two sample scenes have in common.
namespace Sample {

using namespace Sorvanta;

/// Sets the frame rate and caps the picture's width by the graphics device alone, and says whether that is a fast one.
bool FitScreenToDevice();

/// Closes the curtain and goes to that scene by way of the loading scene.
void MoveToSampleScene(std::string sceneName);

} // namespace Sample
