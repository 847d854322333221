#include "geometry/AxisRotation.h"

#include "geometry/AngleTables.h"

Matrix3 axisRotation = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

void SetAxisRotation(const Point3D& d, int i) {
    const float length = Length(d);
    if (!(length > 0.0f) || i < 0 || i >= kAngleSteps) {
        SetIdentity(axisRotation);
        return;
    }
    const float ux = d.x / length, uy = d.y / length, uz = d.z / length;
    const float c = cosTable[i], s = sinTable[i], t = 1.0f - c;
    axisRotation[0][0] = c + t * ux * ux;
    axisRotation[0][1] = t * ux * uy + s * uz;
    axisRotation[0][2] = t * ux * uz - s * uy;
    axisRotation[1][0] = t * ux * uy - s * uz;
    axisRotation[1][1] = c + t * uy * uy;
    axisRotation[1][2] = t * uy * uz + s * ux;
    axisRotation[2][0] = t * ux * uz + s * uy;
    axisRotation[2][1] = t * uy * uz - s * ux;
    axisRotation[2][2] = c + t * uz * uz;
}

void RotateAboutAxis(Point3D& p, const Point3D& a) {
    const Point3D v = Subtract(p, a);
    p.x = axisRotation[0][0] * v.x + axisRotation[0][1] * v.y + axisRotation[0][2] * v.z + a.x;
    p.y = axisRotation[1][0] * v.x + axisRotation[1][1] * v.y + axisRotation[1][2] * v.z + a.y;
    p.z = axisRotation[2][0] * v.x + axisRotation[2][1] * v.y + axisRotation[2][2] * v.z + a.z;
}
