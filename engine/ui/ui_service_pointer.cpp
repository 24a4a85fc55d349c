// Pointer routing, controller navigation and taps of the UI service.
#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "engine/core/contact.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_navigation.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

namespace {

// Built by appending: GCC 12 misreads "\"" + text as an overlapping copy.
std::string quoted(const std::string& s) {
  std::string q;
  q.reserve(s.size() + 2);
  q += '"';
  q += s;
  q += '"';
  return q;
}

// The router works in integer keys, so an object's address stands in for it. Key 0 means nothing
// was picked.
std::uint64_t keyOf(const Object* o) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(o)); }

// Calls one pointer hook on every live behaviour of an object (a snapshot: hooks may add,
// remove or destroy).
void sendPointer(Object& o, PointerEventKind kind, const PointerEvent& pe) {
  // A behaviour added by a hook is not in the list and misses this event. One that an earlier hook
  // destroyed or disabled is skipped by the check before its call.
  std::vector<Ref<Behaviour>> list;
  for (const auto& c : o.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed()) list.emplace_back(b);
  for (auto& r : list) {
    Behaviour* b = r.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    // Scripts get the same hook whether the press came through the UI or through the world picker.
    switch (kind) {
      case PointerEventKind::Down:
      case PointerEventKind::WorldDown: b->onPointerDown(pe); break;
      case PointerEventKind::Up:
      case PointerEventKind::WorldUp: b->onPointerUp(pe); break;
      case PointerEventKind::Click:
      case PointerEventKind::WorldClick: b->onPointerClick(pe); break;
      case PointerEventKind::Drag:
      case PointerEventKind::WorldDrag: b->onPointerDrag(pe); break;
    }
  }
}

}  // namespace

Input* UiService::input() {
  InputService* s = engine_.service<InputService>();
  return s ? &s->input() : nullptr;
}

// The order matters: the input is brought up to the frame first, then collect() gathers the nodes
// that navigation and routing both look objects up in. Without an InputService none of this runs.
void UiService::beginFrame(float realDt) {
  InputService* is = engine_.service<InputService>();
  if (!is) return;
  is->ensureFrame(realDt);
  Input& in = is->input();
  collect();
  if (navigate(in)) collect();  // its callbacks may have changed the tree
  routePointers(in);
}

bool UiService::pointerOnUi(int pointerId) const {
  // A negative id asks whether any remembered press is on the UI.
  if (pointerId >= 0) return router_.pressedOnUi(pointerId);
  return std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return router_.pressedOnUi(p.pointer); });
}

void UiService::routePointers(Input& in) {
  Vec2 inputScreen = in.screenSize();
  // Scale from window pixels to UI pixels. With an 800x600 window and a 1600x1200 UI it is (2, 2),
  // so a touch at (100, 50) is routed at (200, 100). An input size of zero falls back to 1 instead
  // of dividing by it.
  Vec2 toUi{inputScreen.x > 0 ? screen_.x / inputScreen.x : 1.0f, inputScreen.y > 0 ? screen_.y / inputScreen.y : 1.0f};
  // Scaled on a copy, so the input service's own touches keep their window positions.
  std::vector<Touch> touches(in.touches().begin(), in.touches().end());
  for (Touch& t : touches) t.position = {t.position.x * toUi.x, t.position.y * toUi.y};

  PointerRouter::WorldPick pick;
  if (picker_) {
    pick = [this](Vec2 p) -> std::uint64_t {
      Object* o = picker_(p);
      if (!o) return 0;
      // Remember which object the key stands for; the events that come back from the router carry
      // only the key.
      picked_[keyOf(o)] = o;
      return keyOf(o);
    };
  }
  events_.clear();
  router_.process(frame_, touches, pick, events_);
  if (events_.empty()) return;

  // Turn keys into references while the frame is still valid: hooks may destroy objects.
  struct Pending {
    UiPointerEvent e;
    Ref<Object> target, hit;
  };
  std::vector<Pending> pending;
  for (const UiPointerEvent& e : events_) {
    Pending p{e, nullptr, nullptr};
    bool world = e.kind == PointerEventKind::WorldDown || e.kind == PointerEventKind::WorldUp ||
                 e.kind == PointerEventKind::WorldClick || e.kind == PointerEventKind::WorldDrag;
    if (world) {
      auto it = picked_.find(e.target);
      if (it != picked_.end()) p.target = it->second;
    } else if (e.kind == PointerEventKind::Down) {
      // A Down is resolved against this frame's nodes, where a negative index means the key has no
      // node.
      int t = frame_.find(e.target), h = frame_.find(e.hit);
      p.target = e.target && t >= 0 ? nodeObject(t) : nullptr;
      p.hit = h >= 0 ? nodeObject(h) : nullptr;
      // Drop an older press with the same id, so there is at most one entry per pointer.
      std::erase_if(presses_, [&](const Press& q) { return q.pointer == e.pointerId; });
      presses_.push_back({e.pointerId, p.target, p.hit});
    } else {
      // Later events use the references stored at the Down, not the node now under the finger. A
      // drag that leaves a slider therefore still reaches that slider.
      for (const Press& q : presses_)
        if (q.pointer == e.pointerId) {
          p.target = q.target;
          p.hit = q.hit;
        }
    }
    pending.push_back(std::move(p));
  }
  for (Pending& p : pending) {
    // Hooks see the window point of the input.
    p.e.position = {p.e.position.x / toUi.x, p.e.position.y / toUi.y};
    p.e.delta = {p.e.delta.x / toUi.x, p.e.delta.y / toUi.y};
    Object* target = p.target.get();
    Object* hit = p.hit.get();
    // The event names the object actually hit, or the handler when there is none. World events
    // have no separate hit, so they name the target.
    PointerEvent pe{p.e.pointerId, p.e.position, p.e.delta, hit ? hit : target};
    switch (p.e.kind) {
      case PointerEventKind::WorldDown:
      case PointerEventKind::WorldUp:
      case PointerEventKind::WorldClick:
      case PointerEventKind::WorldDrag:
        // World events go to the picked object alone; its parents are not told.
        if (target && target->activeInHierarchy()) sendPointer(*target, p.e.kind, pe);
        break;
      default: {
        // A target destroyed by an earlier hook reads as null here, which skips the built-in
        // button and slider reactions below.
        Selectable* s = target ? infoFor(*target).selectable : nullptr;
        Vec2 uiPoint{p.e.position.x * toUi.x, p.e.position.y * toUi.y};
        if (p.e.kind == PointerEventKind::Down) {
          selected_ = nullptr;  // pointer use ends the controller selection
          // pressed_ is set only when the tap is allowed. The drag branch asks for it, so a slider
          // that refused the press also ignores the drag.
          if (s && tapAllowed(*target, s, nullptr)) {
            s->pressed_ = true;
            if (auto* sl = dynamic_cast<Slider*>(s)) sliderFromPointer(*sl, uiPoint);
          }
        } else if (p.e.kind == PointerEventKind::Drag) {
          // Asked again on each drag, since the slider may have been disabled or blocked after the
          // press began.
          if (auto* sl = dynamic_cast<Slider*>(s); sl && sl->pressed_ && tapAllowed(*target, s, nullptr))
            sliderFromPointer(*sl, uiPoint);
        } else if (p.e.kind == PointerEventKind::Up) {
          // Cleared without asking tapAllowed, so a control disabled during the press does not
          // stay pressed.
          if (s) s->pressed_ = false;
        } else if (p.e.kind == PointerEventKind::Click) {
          if (auto* b = dynamic_cast<Button*>(s); b && tapAllowed(*target, s, nullptr))
            b->onClick.invoke(&resolver_, errorSinkFor(*b));
        }
        // Both references are read again because the click or slider callbacks above may have
        // destroyed the objects.
        deliverChain(p.hit.get(), p.target.get(), p.e.kind, pe);
        break;
      }
    }
  }
  // Forget finished presses.
  std::erase_if(presses_, [&](const Press& q) {
    // A press ends when its touch is ended, cancelled or no longer listed. This comes after
    // delivery because Up and Click still need the stored target.
    return std::none_of(in.touches().begin(), in.touches().end(), [&](const Touch& t) {
      return t.fingerId == q.pointer && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
  });
  // Keep picked objects only while a press on them lasts.
  std::erase_if(picked_, [&](const auto& kv) {
    return std::none_of(in.touches().begin(), in.touches().end(), [&](const Touch& t) {
      return !router_.pressedOnUi(t.fingerId) && router_.pressedTarget(t.fingerId) == kv.first;
    });
  });
}

// Behaviours on the objects from the one hit up to the handler (or the canvas) get the hook.
void UiService::deliverChain(Object* from, Object* to, PointerEventKind kind, const PointerEvent& pe) {
  // The whole chain is fixed before the first hook runs, so a hook that reparents something does
  // not change who is told. With a label hit inside a button that handles the press, the label is
  // told first, then the button, and the button's parents are not. Without a handler the climb
  // ends at the first object with a Canvas, which is included.
  std::vector<Ref<Object>> chain;
  for (Object* o = from; o; o = o->parent()) {
    chain.emplace_back(o);
    if (o == to || (!to && o->getComponent<Canvas>())) break;
  }
  // The object hit is gone or was never known, but the handler can still be told.
  if (from == nullptr && to) chain.emplace_back(to);
  for (auto& r : chain)
    if (Object* o = r.get(); o && o->activeInHierarchy()) sendPointer(*o, kind, pe);
}

void UiService::sliderFromPointer(Slider& s, Vec2 uiPoint) {
  // Along the fill's area when there is one, else along the slider itself.
  RectTransform* area = nullptr;
  if (RectTransform* f = s.fillRect.get(); f && f->object().parent())
    area = f->object().parent()->getComponent<RectTransform>();
  if (!area) area = s.object().getComponent<RectTransform>();
  // Without a finished layout there is no placement to measure against, and a width of zero would
  // be divided by below.
  if (!area || !area->laidOut() || area->placement().size.x <= 0) return;
  const UiPlacement& p = area->placement();
  Vec2 local = p.toLocal(uiPoint);
  // Left edge of the area, measured from its pivot. For a width of 200 and a pivot of 0.5 it is
  // -100, so a local x of 50 gives (50 + 100) / 200 = 0.75.
  float x0 = -p.pivot.x * p.size.x;
  s.setNormalizedValue((local.x - x0) / p.size.x);
}

// Stops at the first obstacle and, when `why` is given, writes the reason there. A null `s` skips
// the checks on the control itself, for objects that only carry scripts.
bool UiService::tapAllowed(Object& o, const Selectable* s, std::string* why) {
  auto fail = [&](std::string m) {
    if (why) *why = std::move(m);
    return false;
  };
  if (!o.activeInHierarchy()) return fail(quoted(o.path()) + " is inactive");
  if (s && !s->enabled()) return fail("the " + s->typeName() + " on \"" + o.path() + "\" is disabled");
  if (s && !s->interactable) return fail(quoted(o.path()) + " is not interactable");
  Canvas* canvas = o.getComponentInParent<Canvas>();
  if (!canvas || !canvas->enabled()) return fail(quoted(o.path()) + " is not under an enabled Canvas");
  // The walk starts at the object and goes up to the root, so one enabled group that blocks is
  // enough to refuse the tap, whatever the groups below it say.
  for (Object* p = &o; p; p = p->parent()) {
    CanvasGroup* g = p->getComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!g->interactable) return fail("the canvas group on \"" + p->path() + "\" is not interactable");
    if (!g->blocksRaycasts) return fail("the canvas group on \"" + p->path() + "\" lets pointers through");
  }
  return true;
}

// Returns true whenever there was navigation input, even if nothing changed, which makes
// beginFrame collect again.
bool UiService::navigate(Input& in) {
  const NavigationInput& nav = in.navigation();
  if (!nav.any()) return false;
  // The two lists run in parallel: an index returned by navigateSelection is used to look up the
  // object.
  std::vector<Vec2> centres;
  std::vector<Object*> objects;
  for (int i = 0; i < frame_.size(); ++i) {
    const Info& info = *nodeInfo_[static_cast<std::size_t>(i)];
    const UiNode& n = frame_.node(i);
    if (!info.selectable || !info.selectable->enabled() || !info.selectable->interactable) continue;
    if (!n.interactable || !n.blocksRaycasts) continue;
    centres.push_back(n.place.center());
    objects.push_back(nodeObject(i));
  }
  // Stays -1 when nothing is selected or the selected object is no longer a candidate; submit then
  // does nothing.
  int cur = -1;
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i] == selected_.get()) cur = static_cast<int>(i);
  Object* clickNow = nullptr;
  if (nav.x != 0 || nav.y != 0) {
    Slider* sl = cur >= 0 ? infoFor(*objects[static_cast<std::size_t>(cur)]).slider : nullptr;
    // A purely horizontal move on a slider changes its value. Vertical and diagonal moves go on to
    // another control.
    if (sl && nav.x != 0 && nav.y == 0) {
      // A range of 0 to 50 moves by 5 for each unit of nav.x.
      float step = sl->wholeNumbers ? 1.0f : (sl->maxValue - sl->minValue) * 0.1f;
      sl->setValue(sl->value() + step * static_cast<float>(nav.x));
    } else {
      int next = navigateSelection(centres, cur, {static_cast<float>(nav.x), static_cast<float>(nav.y)});
      selected_ = next >= 0 ? objects[static_cast<std::size_t>(next)] : nullptr;
    }
  } else if (nav.submit && cur >= 0 && infoFor(*objects[static_cast<std::size_t>(cur)]).button) {
    clickNow = objects[static_cast<std::size_t>(cur)];
  }
  if (nav.cancel) selected_ = nullptr;
  // The click comes last because its callbacks may destroy objects that the lists above hold as
  // plain pointers.
  if (clickNow) {
    std::string ignored;
    click(*clickNow, ignored);
  }
  return true;
}

// Plays a whole tap on an object without a touch. It returns false with a reason in `error` if the
// tap cannot start; once the hooks begin it returns true, even if one of them destroys the object.
bool UiService::click(Object& o, std::string& error) {
  const Info& info = infoFor(o);
  Selectable* s = info.button ? static_cast<Selectable*>(info.button) : nullptr;
  if (!s) {
    // Without a button, at least one behaviour must be there to receive the hooks.
    bool scripted = std::any_of(o.components().begin(), o.components().end(),
                                [](const auto& c) { return dynamic_cast<Behaviour*>(c.get()) != nullptr; });
    if (!scripted) {
      error = "object \"" + o.path() + "\" has no Button";
      return false;
    }
  }
  if (o.getComponentInParent<Canvas>()) {
    if (!tapAllowed(o, s, &error)) return false;
    // A real tap needs something under it that takes pointers.
    std::vector<Graphic*> graphics;
    o.getComponentsInChildren<Graphic>(graphics);
    if (std::none_of(graphics.begin(), graphics.end(), [](Graphic* g) { return g->enabled() && g->raycastTarget; })) {
      error = "nothing on \"" + o.path() + "\" takes pointers (no graphic with raycastTarget)";
      return false;
    }
  } else if (!o.activeInHierarchy()) {
    error = quoted(o.path()) + " is inactive";
    return false;
  }
  Vec2 at;
  if (RectTransform* rt = info.rect; rt && rt->laidOut()) at = rt->screenCenter();
  if (Input* in = input()) {
    Vec2 is = in->screenSize();
    // From UI pixels back to window pixels, the reverse of the scaling in routePointers: (200,
    // 100) on a 1600x1200 UI is (100, 50) in an 800x600 window.
    if (screen_.x > 0 && screen_.y > 0) at = {at.x * is.x / screen_.x, at.y * is.y / screen_.y};
  }
  PointerEvent pe{0, at, {}, &o};
  Ref<Object> self(&o);
  // Decided once before any hook runs, so all three events take the same route even if a hook
  // moves the object.
  bool inUi = o.getComponentInParent<Canvas>() != nullptr;
  if (!inUi) {
    for (PointerEventKind k : {PointerEventKind::WorldDown, PointerEventKind::WorldUp, PointerEventKind::WorldClick})
      if (Object* live = self.get(); live && live->activeInHierarchy()) sendPointer(*live, k, pe);
    return true;
  }
  for (PointerEventKind k : {PointerEventKind::Down, PointerEventKind::Up, PointerEventKind::Click}) {
    Object* live = self.get();
    if (!live) break;
    if (k == PointerEventKind::Click && s) {
      auto* b = static_cast<Button*>(s);
      // The tap is checked again because the Down and Up hooks may have disabled the button.
      if (tapAllowed(*live, s, nullptr)) b->onClick.invoke(&resolver_, errorSinkFor(*b));
    }
    // Start and end are the same object, so its parents do not get these hooks. It is looked up
    // again because onClick may have destroyed it.
    if (Object* again = self.get()) deliverChain(again, again, k, pe);
  }
  return true;
}

}  // namespace cc
