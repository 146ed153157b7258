/*
 * Runs a three-page help overlay made of cards, and a small component that adjusts one picture and
 * its animation. Opening blocks the HUD, fades the backdrop in and builds page 1; the later pages
 * are built on their first visit and slid in and out after that. While isMoving is set, page turns
 * are ignored, and the last card of a new page clears it when it brings up the buttons. Closing
 * sets closing_ for good, fades the cards and then the backdrop, and destroys the object. Tween
 * callbacks hold handles and check them, since the panel may be gone when they run.
 */
#include "ui/help_panel.h"

#include <array>
#include <sstream>

#include "core/extend_can_move.h"
#include "core/scene_seting.h"
#include "creator/get_node_use_time.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"
#include "ui/data_names.h"
#include "ui/manager_ui.h"
#include "ui/screen_helpers.h"

namespace game {

namespace {

constexpr float kBackdropAlpha = 0.7f;
constexpr double kBackdropIn = 1;
constexpr double kBackdropOut = 0.8;
// Page 1's three cards start at 0, 0.2 and 0.4.
constexpr double kCardStagger = 0.2;
constexpr double kCardRise = 1;
// Cards start this far below their place and, on closing, leave by moving this far above it.
constexpr float kCardDrop = 50;
// Counted from the moment the last card starts to rise, not from its arrival. On page 1 the
// buttons begin at 0.4 + 0.2 = 0.6, while the last card settles at 1.4.
constexpr double kButtonsAfter = 0.2;
constexpr double kButtonFade = 0.8;
constexpr double kSlide = 1;
constexpr double kClose = 1;
constexpr float kBackButtonY = -100;
constexpr float kBackButtonGoneY = -50;
constexpr float kPageButtonsGoneY = 50;

// Page 2's places by the number of node kinds present, in card order.
const std::array<std::vector<eng::Vec2>, 5> kKindPlaces = {{
    {{0, 0}},
    {{-386, 0}, {386, 0}},
    {{-472, 0}, {0, 0}, {472, 0}},
    {{-386, 228}, {386, 228}, {-386, -228}, {386, -228}},
    {{-386, 228}, {0, 228}, {386, 228}, {-192, -228}, {192, -228}},
}};

// These lookups give null both for an empty reference and for a missing component, so callers need
// a single check.
eng::UiRect* RectOf(const eng::ObjectRef& object) { return object ? object->GetComponent<eng::UiRect>() : nullptr; }
eng::UiImage* ImageOf(const eng::ObjectRef& object) { return object ? object->GetComponent<eng::UiImage>() : nullptr; }
eng::CanvasGroup* GroupOf(const eng::ObjectRef& object) {
  return object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
}

void SetClickable(const eng::ObjectRef& button, bool clickable) {
  if (eng::UiImage* image = ImageOf(button)) image->raycastTarget = clickable;
}

eng::GameObject* Hud() {
  ManagerUI* ui = ManagerUI::Instance();
  return ui ? ui->GetPanelGame() : nullptr;
}

// Fades a button's image in, then lets it take presses.
void ArmButton(const eng::ObjectRef& button, float y) {
  if (eng::UiRect* rect = RectOf(button)) eng::tween::AnchoredY(*rect, y, kButtonFade);
  eng::UiImage* image = ImageOf(button);
  if (!image) return;
  // The fade may outlive the image, so the callback holds a handle instead of the raw pointer.
  eng::Handle<eng::UiImage> armed(image);
  eng::tween::Fade(static_cast<eng::ColorTarget&>(*image), 1, kButtonFade, eng::TweenOptions().OnComplete([armed] {
    if (eng::UiImage* done = armed.get()) done->raycastTarget = true;
  }));
}

// The image keeps taking presses while it fades; the panel's handlers ignore them because closing_
// is already set.
void DisarmButton(const eng::ObjectRef& button, float y) {
  if (eng::UiRect* rect = RectOf(button)) eng::tween::AnchoredY(*rect, y, kClose);
  if (eng::UiImage* image = ImageOf(button)) eng::tween::Fade(static_cast<eng::ColorTarget&>(*image), 0, kClose);
}

}  // namespace

void HelpPanel::OnFirstFrame() {
  getHelp.clear();
  // This width is the distance a page slides to leave the view.
  if (auto* rect = object().GetComponent<eng::UiRect>()) rectWidth = rect->Size().x;
  SetClickable(buttonBack, false);
  // The HUD stays blocked until ClickClose gives its input back.
  SetGroupInput(Hud(), false);
  CountKinds();
  // Set before the backdrop fade, so no page turn can start until page 1 has brought up its
  // buttons.
  isMoving = true;
  auto* backdrop = object().GetComponent<eng::UiImage>();
  // With no backdrop there is no fade to wait for, so page 1 is built at once.
  if (!backdrop) return CreatPage1();
  eng::Handle<HelpPanel> self(this);
  eng::tween::Fade(static_cast<eng::ColorTarget&>(*backdrop), kBackdropAlpha, kBackdropIn,
                   eng::TweenOptions().OnComplete([self] {
                     if (HelpPanel* panel = self.get()) panel->CreatPage1();
                   }));
}

void HelpPanel::CountKinds() {
  // Starts at 1 for the sound node, which always has a card. A reflector plus a node with a use
  // time gives 3, and all four extras give 5.
  helpNum = 1;
  hasCanMove = hasUseTime = false;
  const SceneSeting* registry = SceneSeting::Instance();
  // Without a registry the count stays at 1 and both flags stay false, so page 2 shows the sound
  // card alone.
  if (!registry) return;
  if (registry->hasReflector) ++helpNum;
  if (registry->hasMuffler) ++helpNum;
  for (const eng::ObjectRef& node : registry->GetAllHoleNode()) {
    if (!node) continue;
    if (node->GetComponent<ExtendCanMove>()) hasCanMove = true;
    // One node can set both flags, and a use time of 0 counts as having none.
    if (const auto* layers = node->GetComponent<GetNodeUseTime>(); layers && layers->useTime != 0) hasUseTime = true;
  }
  helpNum += (hasCanMove ? 1 : 0) + (hasUseTime ? 1 : 0);
}

void HelpPanel::CreatPage1() {
  BuildPage(_page1, {{&TouchHelp, {-472, 0}}, {&page1Obj2, {0, 0}}, {&page1Obj3, {472, 0}}}, false);
}

void HelpPanel::CreatHelp() {
  const SceneSeting* registry = SceneSeting::Instance();
  // The order of these pushes is the card order on the page. The two flags come from CountKinds,
  // which must have run before.
  std::vector<const eng::TemplateRef*> kinds{&NodeSoundHelp};
  if (registry && registry->hasReflector) kinds.push_back(&NodeReflectorHelp);
  if (registry && registry->hasMuffler) kinds.push_back(&NodeMufflerHelp);
  if (hasCanMove) kinds.push_back(&CanMoveHelp);
  if (hasUseTime) kinds.push_back(&UseTimeHelp);
  // The list holds one to five kinds, so the index runs from 0 to 4 and matches the five layouts.
  // Three kinds take the third layout, at x -472, 0 and 472. A sixth kind would need a sixth
  // layout.
  const std::vector<eng::Vec2>& places = kKindPlaces[kinds.size() - 1];
  std::vector<Card> cards;
  for (std::size_t i = 0; i < kinds.size(); ++i) cards.push_back({kinds[i], places[i]});
  BuildPage(_page2, cards, true);
}

void HelpPanel::CreatPage3() {
  BuildPage(_page3,
            {{&page3Obj1, {-386, 228}}, {&page3Obj2, {386, 228}}, {&page3Obj3, {-386, -228}}, {&page3Obj4, {386, -228}}},
            false);
  // Makes the next visit slide the page back in instead of building its cards again.
  showedPage3 = true;
}

void HelpPanel::BuildPage(const eng::ObjectRef& page, const std::vector<Card>& cards, bool pageTwo) {
  // The index sets both the place in the stagger and which card is last; only that one finishes
  // the page.
  for (std::size_t i = 0; i < cards.size(); ++i)
    instanceToPage(page, cards[i], static_cast<int>(i), i + 1 == cards.size(), pageTwo);
}

void HelpPanel::instanceToPage(const eng::ObjectRef& page, const Card& card, int num, bool last, bool pageTwo) {
  // Without a page object the card goes directly under the panel.
  eng::GameObject* made = cards_.Make(world(), *card.source, "card", page ? page.get() : &object());
  if (pageTwo) showedPage2 = true;
  eng::ObjectRef ref(made);
  if (made) {
    getHelp.push_back(ref);
    if (auto* rect = made->GetComponent<eng::UiRect>()) {
      // An x of 0 means the card keeps its template's own x; y is always set. A card meant for y
      // 228 starts at 178.
      if (card.at.x != 0) rect->anchoredPosition.x = card.at.x;
      rect->anchoredPosition.y = card.at.y - kCardDrop;
    }
    made->SetActive(true);
  }
  // Started even when no card was made, because the last card's routine is what shows the buttons
  // and clears isMoving.
  StartRoutine(ShowHelp(ref, card.at.y, num * kCardStagger, last));
}

eng::Routine HelpPanel::ShowHelp(eng::ObjectRef card, float y, double delay, bool last) {
  co_await eng::Wait(delay);
  if (eng::CanvasGroup* group = GroupOf(card)) eng::tween::Fade(*group, 1, kCardRise);
  if (eng::UiRect* rect = RectOf(card)) eng::tween::AnchoredY(*rect, y, kCardRise);
  if (!last) co_return;
  // getHelp is not emptied between pages, so this copy holds the cards of every page built so far,
  // and ClickClose fades them all.
  allHelp = getHelp;
  co_await eng::Wait(kButtonsAfter);
  // The panel may have been closed during the wait; going on would bring back buttons that are
  // fading out.
  if (closing_) co_return;
  ShowButtonBack();
  ShowButtonLeftRight();
  isMoving = false;  // the page is shown
}

void HelpPanel::ShowButtonBack() { ArmButton(buttonBack, kBackButtonY); }

void HelpPanel::ShowButtonLeftRight() {
  ArmButton(nextBtn, 0);
  ArmButton(lastBtn, 0);
}

void HelpPanel::NextPage() {
  if (isMoving || closing_) return;
  // On the last page the next button closes the panel.
  if (pageFloat == 3) return ClickClose();
  if (pageFloat == 1) {
    // Going forward, the old page leaves to the left. The flag tells Slide whether page 2 already
    // has its cards.
    Slide(_page1, -rectWidth, _page2, 2, showedPage2);
  } else {
    Slide(_page2, -rectWidth, _page3, 3, showedPage3);
  }
  // Slide has already changed pageFloat, so the button is set for the new page.
  RefreshLastButton();
}

void HelpPanel::LastPage() {
  if (isMoving || closing_ || pageFloat <= 1) return;
  // Both pages are chosen before pageFloat is lowered. The references are to members, so they stay
  // valid after it changes.
  const eng::ObjectRef& out = pageFloat == 3 ? _page3 : _page2;
  const eng::ObjectRef& in = pageFloat == 3 ? _page2 : _page1;
  --pageFloat;
  isMoving = true;
  // Going back, both pages move at once: the shown one leaves to the right, and the earlier one
  // returns from the left, where Slide put it. A later NextPage brings the first one back from the
  // right.
  if (eng::UiRect* rect = RectOf(out)) eng::tween::AnchoredX(*rect, rectWidth, kSlide);
  eng::Handle<HelpPanel> self(this);
  auto arrived = [self] {
    if (HelpPanel* panel = self.get()) panel->isMoving = false;
  };
  if (eng::UiRect* rect = RectOf(in)) {
    eng::tween::AnchoredX(*rect, 0, kSlide, eng::TweenOptions().OnComplete(arrived));
  } else {
    // With nothing to slide in, no callback would clear the flag and page turns would stay
    // blocked.
    isMoving = false;
  }
  RefreshLastButton();
}

// The shown page slides out; the next one is built on its first visit, or slides back in.
void HelpPanel::Slide(const eng::ObjectRef& out, float outX, const eng::ObjectRef& in, int toPage, bool inBuilt) {
  pageFloat = toPage;
  isMoving = true;
  eng::Handle<HelpPanel> self(this);
  // A copy for the callback, which runs after this call has returned.
  eng::ObjectRef next = in;
  auto slidOut = [self, next, inBuilt, toPage] {
    HelpPanel* panel = self.get();
    // A close during the slide stops here, so no cards are built on a panel that is going away.
    if (!panel || panel->closing_) return;
    // A first visit leaves isMoving set; the last card's ShowHelp clears it.
    if (!inBuilt) return toPage == 2 ? panel->CreatHelp() : panel->CreatPage3();
    eng::UiRect* rect = RectOf(next);
    if (!rect) {
      panel->isMoving = false;
      return;
    }
    eng::tween::AnchoredX(*rect, 0, kSlide, eng::TweenOptions().OnComplete([self] {
      if (HelpPanel* arrived = self.get()) arrived->isMoving = false;
    }));
  };
  eng::UiRect* rect = RectOf(out);
  // A page without a rectangle cannot slide, so the next step runs directly.
  if (!rect) return slidOut();
  eng::tween::AnchoredX(*rect, outX, kSlide, eng::TweenOptions().OnComplete(slidOut));
}

void HelpPanel::RefreshLastButton() {
  // Page 1 has nothing before it, so the button is switched off there.
  if (lastBtn) lastBtn->SetActive(pageFloat > 1);
}

void HelpPanel::ClickClose() {
  if (closing_) return;
  // Never cleared, so a second press cannot start a second fade or destroy.
  closing_ = true;
  // The HUD takes input again as soon as closing starts, not when the overlay has gone.
  SetGroupInput(Hud(), true);
  DisarmButton(buttonBack, kBackButtonGoneY);
  DisarmButton(nextBtn, kPageButtonsGoneY);
  DisarmButton(lastBtn, kPageButtonsGoneY);
  std::vector<eng::ObjectRef> shown;
  for (const eng::ObjectRef& card : allHelp)
    if (card) shown.push_back(card);
  // With no cards there is no fade to carry the callback, so the backdrop goes next.
  if (shown.empty()) return OnBackdropGone();
  eng::Handle<HelpPanel> self(this);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Measured from the card's current position, so a card resting at 228 leaves for 278.
    if (eng::UiRect* rect = RectOf(shown[i])) eng::tween::AnchoredY(*rect, rect->anchoredPosition.y + kCardDrop, kClose);
    eng::CanvasGroup* group = GroupOf(shown[i]);
    // All cards fade for the same time, so the last one alone passes control to OnBackdropGone,
    // which then runs once.
    const bool last = i + 1 == shown.size();
    if (!group) {
      // A last card without a group has no fade to wait for, so the backdrop starts at once.
      if (last) OnBackdropGone();
      continue;
    }
    eng::TweenOptions options;
    if (last) options.OnComplete([self] {
      if (HelpPanel* panel = self.get()) panel->OnBackdropGone();
    });
    eng::tween::Fade(*group, 0, kClose, options);
  }
}

// The cards are gone: the backdrop fades out and the overlay goes.
void HelpPanel::OnBackdropGone() {
  auto* backdrop = object().GetComponent<eng::UiImage>();
  // Without a backdrop the overlay is destroyed as soon as the cards are done. With one it goes
  // 0.8 later, which makes 1.8 from the press when the last card fades.
  if (!backdrop) return world().Destroy(&object());
  eng::Handle<HelpPanel> self(this);
  eng::tween::Fade(static_cast<eng::ColorTarget&>(*backdrop), 0, kBackdropOut, eng::TweenOptions().OnComplete([self] {
    if (HelpPanel* panel = self.get()) panel->world().Destroy(&panel->object());
  }));
}

void HelpCanmove::OnFirstFrame() {
  if (const eng::UiImage* picture = node.get()) {
    std::ostringstream line;
    line << "help node colour " << picture->color.r << ", " << picture->color.g << ", " << picture->color.b << ", "
         << picture->color.a;
    eng::LogDebug(line.str());
  }
  // The inner picture is painted opaque black over its authored colour; if the child or its image
  // is missing, nothing changes.
  if (eng::GameObject* inner = object().Find(paths::kHelpNodeInner))
    if (auto* image = inner->GetComponent<eng::UiImage>()) image->color = {0, 0, 0, 1};
}

void HelpCanmove::Step() {
  auto* animator = object().GetComponent<eng::Animator>();
  // Moves on from the standby state as soon as layer 0 reaches it, starting the floating state
  // from its beginning. The name check keeps the floating state from being restarted on every
  // frame.
  if (animator && animator->CurrentStateName(0) == states::kHelpStandby) animator->Play(states::kHelpStandbyFloat, 0, 0);
}

RS_REGISTER_COMPONENT(HelpPanel, "HelpPanel") {
  t.Field("NodeSoundHelp", &HelpPanel::NodeSoundHelp);
  t.Field("NodeReflectorHelp", &HelpPanel::NodeReflectorHelp);
  t.Field("NodeMufflerHelp", &HelpPanel::NodeMufflerHelp);
  t.Field("CanMoveHelp", &HelpPanel::CanMoveHelp);
  t.Field("UseTimeHelp", &HelpPanel::UseTimeHelp);
  t.Field("TouchHelp", &HelpPanel::TouchHelp);
  t.Field("page1Obj2", &HelpPanel::page1Obj2);
  t.Field("page1Obj3", &HelpPanel::page1Obj3);
  t.Field("page3Obj1", &HelpPanel::page3Obj1);
  t.Field("page3Obj2", &HelpPanel::page3Obj2);
  t.Field("page3Obj3", &HelpPanel::page3Obj3);
  t.Field("page3Obj4", &HelpPanel::page3Obj4);
  t.Field("_page1", &HelpPanel::_page1);
  t.Field("_page2", &HelpPanel::_page2);
  t.Field("_page3", &HelpPanel::_page3);
  t.Field("buttonBack", &HelpPanel::buttonBack);
  t.Field("nextBtn", &HelpPanel::nextBtn);
  t.Field("lastBtn", &HelpPanel::lastBtn);
  // These three are registered as methods, so they can be called by name as well as from code.
  t.Method("NextPage", &HelpPanel::NextPage);
  t.Method("LastPage", &HelpPanel::LastPage);
  t.Method("ClickClose", &HelpPanel::ClickClose);
}
RS_REGISTER_COMPONENT(HelpCanmove, "HelpCanmove") { t.Field("node", &HelpCanmove::node); }

}  // namespace game
