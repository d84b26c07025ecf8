#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// The size of the cells in which a picture's reach past an edge is read, in reference units.
constexpr float cellUnits = 4;

/// How far the painted part of a picture runs past one side of its column, in screen pixels.
float PaintedPast(const DrawnImage& image, const Rect& column, size_t side, float cell)
{
    const Rect& area = image.area;
    const Rect beyond[] = {{area.min, {column.min.x, area.max.y}},
                           {{column.max.x, area.min.y}, area.max},
                           {{area.min.x, column.max.y}, area.max},
                           {area.min, {area.max.x, column.min.y}}};
    float most = 0;
    if (beyond[side].IsEmpty())
        return 0;
    for (const Rect& piece : Survey::CellsOf(beyond[side], cell)) {
        if (!Survey::Paints(image, piece))
            continue;
        const float depth[] = {column.min.x - piece.min.x, piece.max.x - column.max.x, piece.max.y - column.max.y,
                               column.min.y - piece.min.y};
        most = std::max(most, depth[side]);
    }
    return most;
}

} // namespace

/// The painted part of a picture that shows in part and runs past the edge of the screen, or of the game's column on
/// a wide one. A background as wide or as high as the column bleeds past its edges on purpose, as the letter box's
/// art does beside it; an effect or a battle's banner that flies in is left out.
void FindPictureOffScreen(const Survey& survey, Report& report)
{
    for (const DrawnImage& image : survey.Images()) {
        const Rect column = survey.Column(image.canvas);
        const Rect inside = image.area.Intersection(column);
        if (!image.isSolid || survey.IsBackground(image) || Survey::IsMeantToLieOver(image.Object()) ||
            Survey::IsLetterBox(image.Object()) || inside.IsEmpty() || !Survey::Paints(image, inside))
            continue;
        const float unit = survey.UnitOf(image.canvas);
        float worst = 0;
        size_t worstSide = 0;
        for (size_t side = 0; side < 4; ++side) {
            if (const float past = PaintedPast(image, column, side, cellUnits / unit); past > worst) {
                worst = past;
                worstSide = side;
            }
        }
        if (worst * unit > tolerance)
            report.Add(Fault::PictureOffScreen, image.Object(),
                       fmt::format("runs {:.0f} units past the {} of the screen", worst * unit, sides[worstSide]));
    }
}

} // namespace Harness::LayoutCheck
