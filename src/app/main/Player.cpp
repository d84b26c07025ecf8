/*
 * Starts the game in its default scene, with nothing added.
 */
#include "app/Launcher.h"

int main()
{
    return Sorvanta::RunInWindow();
}
