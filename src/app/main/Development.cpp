#include "app/Launcher.h"
#include "app/dev/DevelopmentTools.h"

int main()
{
    return Sorvanta::RunInWindow("Boot", Sorvanta::InstallDevelopmentTools);
}
