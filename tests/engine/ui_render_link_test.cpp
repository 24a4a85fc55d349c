#include "engine/physics/collider.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui_render_link.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace cc {
namespace {

// The UI hooked to a (null-device) renderer and physics: its overlay is drawn by the render
// service with atlas textures, and presses beside the UI reach the collider under them.
class UiRenderLink : public test::UiFixture {
 public:
  UiRenderLink() {
    registerRenderTypes(engine.registry());
    registerPhysicsTypes(engine.registry());
    engine.addService(std::make_unique<PhysicsService>(engine));
    render = &installRenderService(engine);
    render->setScreenSize(1920, 1080);
    connectUiToRender(*ui, *render);
    Object& cam = engine.scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>();
    Object& crate = engine.scene().createObject("Crate");
    crate.addComponent<BoxCollider>().size = {2, 2, 2};
    crate.addComponent<test::PointerProbe>().journal = &journal;
  }
  RenderService* render = nullptr;
};

TEST_F(UiRenderLink, RendererDrawsTheUiAndRaysFindColliders) {
  Object& c = canvas();
  Image& bar = image(c, "Bar", {960, 1000}, {1920, 160});
  bar.sprite = "ui/panel";
  frame();
  ASSERT_FALSE(render->overlay().empty());
  const Quad2D& q = render->overlay().quads().front();
  EXPECT_NE(q.texture, kNoTexture);  // the sprite lives in an atlas page on the device
  EXPECT_EQ(q.rect.y, 0);            // top of the screen

  tap({960, 540});  // the crate sits in the middle of the view
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"Crate:down", "Crate:up", "Crate:click"}));
  tap({100, 540});  // beside it: nothing
  tap({960, 1000});  // on the bar above it
  EXPECT_TRUE(journal.take().empty());
  EXPECT_EQ(cameraRayPicker(engine)({960, 540}), engine.find("Crate"));
}

}  // namespace
}  // namespace cc
