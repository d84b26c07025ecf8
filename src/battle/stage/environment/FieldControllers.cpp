/*
 * Binds the objects that a home field template has to supply: the places of its characters, the
 * camera's position and its aim.
 */
#include "battle/stage/environment/FieldControllers.h"

#include "platform/data/Fields.h"

namespace Sorvanta {

void HomeFieldController::Describe(Fields<HomeFieldController>& fields)
{
    fields.Require("charaTrs", &HomeFieldController::charaTrs);
    fields.Require("cameraPosTr", &HomeFieldController::cameraPosTr);
    fields.Require("cameraAimTr", &HomeFieldController::cameraAimTr);
}

} // namespace Sorvanta
