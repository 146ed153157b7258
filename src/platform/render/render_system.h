#pragma once
#include "platform/render/draw_list.h"
#include "platform/world_system.h"

namespace eng {

class RenderBackend;

// Phase 8. Simulates every active particle system by the frame's dt, then draws every active
// drawable through the main camera, back to front, and presents the list. Without a main
// camera it presents an empty black frame and says so once per camera loss.
class RenderSystem : public WorldSystem {
 public:
  // The backend belongs to the caller and must outlive the system; none only keeps the list.
  explicit RenderSystem(RenderBackend* backend = nullptr) : backend_(backend) {}
  void SetBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* backend() const { return backend_; }

  void Render(World& world) override;
  const DrawList& lastFrame() const { return last_; }

 private:
  RenderBackend* backend_;
  DrawList last_;
  bool reportedNoCamera_ = false;
};

}  // namespace eng
