/*
 * Fixes the answer to false for programs that link this flavour.
 */
#include "platform/flavour/Flavour.h"

bool Platform::IsDevelopmentBuild()
{
    return false;
}
