#include "platform/base/Ref.h"

#include "platform/base/Log.h"

void Platform::ReportEmptyRef()
{
    Log::Fatal("an empty Ref was used");
}
