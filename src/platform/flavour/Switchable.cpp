/*
 * Keeps the answer in one shared object, so it can change while running; it is false until
 * `PretendDevelopmentBuild` sets it.
 */
#include "platform/flavour/Flavour.h"

#include "platform/base/Singletons.h"

namespace Platform {
namespace {

struct Pretence {
    bool isDevelopment = false;
};

} // namespace

bool IsDevelopmentBuild()
{
    return Singleton<Pretence>().isDevelopment;
}

void PretendDevelopmentBuild(bool isDevelopment)
{
    Singleton<Pretence>().isDevelopment = isDevelopment;
}

} // namespace Platform
