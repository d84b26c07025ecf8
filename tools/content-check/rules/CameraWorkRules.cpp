#include "content-check/rules/Rules.h"
namespace Sorvanta::ContentCheck { void CheckCameraWorks(Report&) {} }
