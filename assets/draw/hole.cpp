#include "hole.h"

void draw_hole(Canvas& c, Vec centre, double rx, double ry, Rgb wall)
{
    const Shape hole = ellipse(centre, rx, ry);
    c.fill(hole, wall);
    c.fill(intersect(hole, ellipse(centre + Vec{0, ry * 0.45}, rx * 0.97, ry)), Rgb{0, 0, 0});
}

Shape out_of_hole(Vec centre, double rx, double ry)
{
    return unite(above(centre.y), ellipse(centre, rx, ry));
}
