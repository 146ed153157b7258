#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "render_test_support.h"

namespace eng {
namespace {

class CameraFitTest : public test::CameraFixture {};

// A camera with a field aspect keeps that field whole on every window: a narrower window sees
// more above and below it, a wider one more at the sides; without one the height is fixed.
TEST_F(CameraFitTest, TheFieldStaysWholeOnEveryWindowShape) {
  struct Case {
    const char* name;
    int width, height;
    float fieldAspect;
    float halfWidth, halfHeight;
  };
  const Case cases[] = {
      {"as wide as the field", 1920, 1080, 16.0f / 9, 16.0f / 9 * 8, 8},
      {"narrower: letterbox", 1440, 1080, 16.0f / 9, 16.0f / 9 * 8, 16.0f / 9 * 8 * 0.75f},
      {"16:10", 1728, 1080, 16.0f / 9, 16.0f / 9 * 8, 16.0f / 9 * 8 / 1.6f},
      {"wider: pillarbox", 2520, 1080, 16.0f / 9, 8 * 2520.0f / 1080, 8},
      {"portrait", 1080, 1920, 16.0f / 9, 16.0f / 9 * 8, 16.0f / 9 * 8 * 1920 / 1080},
      {"no field aspect", 1440, 1080, 0, 8 * 1440.0f / 1080, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen().width = c.width;
    Screen().height = c.height;
    camera->orthographicSize = 8;
    camera->fieldAspect = c.fieldAspect;
    EXPECT_NEAR(camera->HalfWidth(), c.halfWidth, 1e-3);
    EXPECT_NEAR(camera->HalfHeight(), c.halfHeight, 1e-3);
    const Vec3 topRight = camera->ViewTopRight();
    EXPECT_NEAR(topRight.x, c.halfWidth, 1e-3);
    EXPECT_NEAR(topRight.y, c.halfHeight, 1e-3);
    // Screen and world agree both ways, and a unit is as many pixels across as up.
    const Vec2 corner = camera->WorldToScreen({-c.halfWidth, -c.halfHeight, 0});
    EXPECT_NEAR(corner.x, 0, 1e-2);
    EXPECT_NEAR(corner.y, static_cast<float>(c.height), 1e-2);
    EXPECT_NEAR(camera->PixelsPerUnit() * 2 * c.halfWidth, static_cast<float>(c.width), 1e-2);
  }
}

}  // namespace
}  // namespace eng
