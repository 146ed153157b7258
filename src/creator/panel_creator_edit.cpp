/*
 * Carries out the board's edits: creating nodes and the answer point, swapping a node's variant,
 * making it movable and deleting it, along with the grid, octave, degree and name tools. The
 * layout edits first claim the touch for the UI and withdraw the export permission, then change
 * the world. They act on thisNode, which creation and swaps point at the new object. A swap builds
 * a second object, so the ghost, note and circle role have to be carried over before the old one
 * is destroyed.
 */
#include <algorithm>

#include "core/all_node_audio.h"
#include "core/all_node_template.h"
#include "core/data_names.h"
#include "core/extend_can_move.h"
#include "core/node_audio.h"
#include "core/scene_seting.h"
#include "creator/board_nodes.h"
#include "creator/creator_can_move.h"
#include "creator/creator_snap.h"
#include "creator/creator_text.h"
#include "creator/data_names.h"
#include "creator/get_node_use_time.h"
#include "creator/note_keyboard.h"
#include "creator/panel_creator.h"
#include "platform/anim/animator.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"
#include "platform/world.h"
#include "ui/manager_ui.h"

namespace game {

namespace {

// Indexed by degree - 1, for degrees 1 to 3.
constexpr std::string_view kDegreeLabels[] = {"正常", "中等", "疯狂"};

eng::UiToggle* MovableToggle(const eng::GameObject& panel) {
  eng::GameObject* toggle = panel.Find(paths::kCanmoveToggle);
  return toggle ? toggle->GetComponent<eng::UiToggle>() : nullptr;
}

void RemoveFrom(std::vector<eng::ObjectRef>& list, const eng::GameObject* object) {
  std::erase_if(list, [object](const eng::ObjectRef& o) { return o.get() == object; });
}

}  // namespace

void PanelCreator::WithdrawExport() {
  if (SceneSeting* registry = BoardRegistry(world())) registry->editorCanSave = false;
}

// --- creation

void PanelCreator::NodeCreate() { CreateUnlimited(NodeKind::Sound); }
void PanelCreator::ReflectorCreate() { CreateUnlimited(NodeKind::Reflector); }
void PanelCreator::MufflerCreate() { CreateUnlimited(NodeKind::Muffler); }

// Shared by the three create buttons. The new node is of variant 0, becomes the selection and
// appears at nodeStartPosition; a failed instantiation leaves the previous selection in place.
void PanelCreator::CreateUnlimited(NodeKind kind) {
  if (isPlaying) return;
  isTouching = true;
  WithdrawExport();
  if (ManagerUI* ui = ManagerUI::Instance()) ui->isFristTimeGameIn = false;
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  if (!bank) return eng::LogError("the creator has no node template bank");
  eng::GameObject* node = world().Instantiate(bank->NodeTemplate(kind, 0)->name, nodeStartPosition);
  if (!node) return;
  thisNode = node;
  // Sound nodes start with the note C3; the other kinds get no clip.
  if (kind == NodeKind::Sound)
    if (AllNodeAudio* notes = AllNodeAudio::Instance()) SetNoteClip(*node, notes->C3);
  node->AddComponent<CreatorCanMove>();
  // Both calls follow the change of selection: the toggle is read from thisNode, and the marker
  // moves to the new node.
  CheckThisNodeInfo();
  SetChosedPosition(node->position());
}

void PanelCreator::WavePointCreat() {
  isTouching = true;
  WithdrawExport();
  // The tag in the world decides whether a point exists, not thiswave. The new point does not
  // become thisNode, so the selected node stays selected.
  if (world().ExistsTag(tags::kEditorWave)) return;
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  if (!bank) return;
  eng::GameObject* point = world().Instantiate(bank->EditorWave.name);
  if (!point) return;
  thiswave = point;
  point->AddComponent<CreatorCanMove>();
}

void PanelCreator::SetChosedPosition(eng::Vec3 position) {
  // An existing marker is moved. After DeleteNode or a clearing has destroyed it, the handle is
  // empty and a new one is made.
  if (eng::GameObject* marker = chosed.get()) return marker->SetPosition(position);
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  if (bank) chosed = world().Instantiate(bank->Chosed.name, position);
}

// The toggle is set to show the selection; the change it reports then is not the player's.
void PanelCreator::CheckThisNodeInfo() {
  eng::UiToggle* toggle = MovableToggle(object());
  if (!toggle) return;
  eng::GameObject* node = thisNode.get();
  // IsCanMove returns at once while this flag is set. Without it, selecting a movable node would
  // count as an edit and withdraw the export permission.
  showingNodeInfo_ = true;
  toggle->SetIsOn(node && IsMovable(*node));
  showingNodeInfo_ = false;
}

// --- variant swaps

void PanelCreator::ChangeToNormal() {
  if (isPlaying) return;
  eng::LogDebug("Clicking");
  ChangeVariant(0);
}
// These three leave the isPlaying check to ChangeVariant.
void PanelCreator::ChangeToNo1() { ChangeVariant(1); }
void PanelCreator::ChangeToNo2() { ChangeVariant(2); }
void PanelCreator::ChangeToNo3() { ChangeVariant(3); }

void PanelCreator::ChangeVariant(int useLayers) {
  if (isPlaying) return;
  isTouching = true;
  WithdrawExport();
  eng::GameObject* node = thisNode.get();
  AllNodeTemplate* bank = AllNodeTemplate::Instance();
  if (!node || !bank) return;
  // Position, movability and kind are read now because ChangeToDo destroys this node.
  eng::Vec3 position = node->position();
  // Variants with use layers are placed at depth 0, while variant 0 keeps the depth the node had.
  if (useLayers > 0) position.z = 0;
  const bool movable = IsMovable(*node);
  const auto kind = KindOnBoard(*node);
  if (!kind) return;
  ChangeToDo(*bank->NodeTemplate(*kind, useLayers), position, movable);
  // ChangeToDo hands over the ghost but not the component that makes a node movable, so the
  // replacement, by now thisNode, receives it here.
  if (movable)
    if (eng::GameObject* fresh = thisNode.get()) fresh->AddComponent<ExtendCanMove>();
}

// Replaces the selected node by an instance of source. If there is no selection or the instance
// cannot be made, the old node stays untouched and selected.
void PanelCreator::ChangeToDo(const eng::TemplateRef& source, eng::Vec3 position, bool movable) {
  eng::GameObject* old = thisNode.get();
  if (!old) return;
  eng::GameObject* fresh = world().Instantiate(source.name, position);
  if (!fresh) return;
  fresh->AddComponent<CreatorCanMove>();
  auto* descriptor = fresh->GetComponent<GetNodeUseTime>();
  if (movable && descriptor) {
    // The existing ghost is kept, with its position and line, and linked both ways: the new node
    // refers to it, and its drag component refers to the new node.
    descriptor->moveChild = GhostOf(*old);
    if (eng::GameObject* ghost = descriptor->moveChild.get())
      if (auto* ghostDrag = ghost->GetComponent<CreatorCanMove>()) ghostDrag->interfereParent = fresh;
  }
  // Only nodes of type "Normal" carry a note, which is copied by its clip name.
  if (descriptor && descriptor->type == "Normal") {
    eng::GameObject* from = NoteHolder(*old);
    eng::GameObject* to = NoteHolder(*fresh);
    if (from && to) SetNoteClip(*to, eng::ClipRef{NoteClipName(*from)});
  }
  if (groupMode) {
    auto* oldDrag = old->GetComponent<CreatorCanMove>();
    auto* freshDrag = fresh->GetComponent<CreatorCanMove>();
    if (oldDrag && oldDrag->GetNodeIsTrail()) {
      // The replacement joins at the end, so a swap changes the member order: replacing A in A, B,
      // C gives B, C, A.
      RemoveFrom(trailNode, old);
      trailNode.emplace_back(fresh);
      freshDrag->SetNodeIsTrail(true);
    }
    if (groupCenter.get() == old) {
      groupCenter = fresh;
      // The centre cannot also be a member, so a replacement that just inherited membership loses
      // it again.
      if (freshDrag->GetNodeIsTrail()) {
        RemoveFrom(trailNode, fresh);
        freshDrag->SetNodeIsTrail(false);
      }
    }
  }
  // Destruction comes last, since the steps above read the ghost, note and circle role from the
  // old node.
  world().Destroy(old);
  thisNode = fresh;
}

// --- the movable toggle and deletion

void PanelCreator::RemoveGhost(eng::GameObject& node) {
  // The line is looked up and destroyed first, while the ghost that holds the reference to it
  // still exists.
  if (eng::GameObject* line = GhostLineOf(node)) world().Destroy(line);
  if (eng::GameObject* ghost = GhostOf(node)) world().Destroy(ghost);
}

void PanelCreator::IsCanMove() {
  // The second test drops the change that CheckThisNodeInfo causes when it sets the toggle.
  if (isPlaying || showingNodeInfo_) return;
  isTouching = true;
  WithdrawExport();
  eng::UiToggle* toggle = MovableToggle(object());
  eng::GameObject* node = thisNode.get();
  if (!toggle || !node) return;
  if (toggle->isOn) {
    // The toggle and the node already agree, and going on would create a second ghost.
    if (IsMovable(*node)) return;
    node->AddComponent<ExtendCanMove>();
    auto* descriptor = node->GetComponent<GetNodeUseTime>();
    AllNodeTemplate* bank = AllNodeTemplate::Instance();
    const auto kind = descriptor ? KindFromDescriptorType(descriptor->type) : std::nullopt;
    if (!bank || !kind) return;
    // The ghost starts exactly on its node and is dragged away from there.
    eng::GameObject* ghost = world().Instantiate(bank->GhostTemplate(*kind).name, node->position());
    if (!ghost) return;
    descriptor->moveChild = ghost;
    auto* ghostDrag = ghost->GetComponent<CreatorCanMove>();
    // A ghost template may bring its own drag component; one is added only when it is missing.
    if (!ghostDrag) ghostDrag = ghost->AddComponent<CreatorCanMove>();
    ghostDrag->interfereParent = node;
    // The line belongs to the ghost's drag component, through which RefreshCreator finds it when
    // clearing the board.
    if (!InterfereLine.empty()) ghostDrag->childLine = world().Instantiate(InterfereLine.name);
    return;
  }
  if (!IsMovable(*node)) return;
  if (auto* animator = node->GetComponent<eng::Animator>()) animator->Play(states::kStandby);
  world().DestroyComponent(node->GetComponent<ExtendCanMove>());
  RemoveGhost(*node);
}

void PanelCreator::DeleteNode() {
  if (isPlaying) return;
  isTouching = true;
  WithdrawExport();
  eng::GameObject* node = thisNode.get();
  if (!node) return;
  // An object tagged as the answer point is not destroyed here; for it, just the marker goes.
  if (!node->CompareTag(tags::kEditorWave)) {
    auto* drag = node->GetComponent<CreatorCanMove>();
    // The steps before Destroy still need the node: it leaves the member list, a deleted centre
    // dissolves the whole circle, and a movable node takes its ghost and line with it.
    if (drag && drag->GetNodeIsTrail()) RemoveFrom(trailNode, node);
    if (groupCenter.get() == node) ResetGroup();
    if (IsMovable(*node)) RemoveGhost(*node);
    world().Destroy(node);
  }
  if (eng::GameObject* marker = chosed.get()) world().Destroy(marker);
}

// --- grid, octave, degree and name

void PanelCreator::OpenTrainingWheel() {
  isTouching = true;
  if (openGrid) {
    // Closing leaves gridNodeV2 filled, so openGrid and not the list tells whether the grid is on.
    if (tw) world().Destroy(tw.get());
    openGrid = false;
    return;
  }
  openGrid = true;
  if (!trainingWheel.empty()) tw = world().Instantiate(trainingWheel.name);
  getTrainingWheel = tw;
  gridNodeV2 = GridPoints();
}

void PanelCreator::yinjieUp() {
  isTouching = true;
  // The step stops at its limits instead of wrapping around, which keeps it in the range
  // OctaveKeyNote accepts.
  if (yinjie < kHighestOctaveStep) yinjie += 1;
}

void PanelCreator::yinjieDown() {
  isTouching = true;
  if (yinjie > kLowestOctaveStep) yinjie -= 1;
}

void PanelCreator::SetDegree(int degree) {
  // The value is stored as given; the label changes just for 1 to 3.
  Degree = degree;
  SetDegreeLabel(degree);
}

void PanelCreator::SetDegreeLabel(int degree) {
  // Guards the table index: degree 2 reads entry 1, while 0 or 4 would fall outside.
  if (degree < 1 || degree > 3) return;
  eng::GameObject* label = object().Find(paths::kDegreeLabel);
  if (!label) return;
  if (auto* text = label->GetComponentInChildren<eng::UiText>(true))
    ShowCreatorText(*text, kDegreeLabels[static_cast<std::size_t>(degree - 1)]);
}

// Writes to the input field and not to the SceneName member.
void PanelCreator::SetSceneName(const std::string& name) {
  eng::GameObject* input = object().Find(paths::kSceneNameInput);
  if (!input) return;
  if (auto* field = input->GetComponent<eng::UiInputField>()) field->SetText(name);
}

std::string PanelCreator::LevelNameInput() const {
  eng::GameObject* input = object().Find(paths::kSceneNameInput);
  auto* field = input ? input->GetComponent<eng::UiInputField>() : nullptr;
  // A missing input gives the same empty name as an empty one.
  return field ? field->text : std::string();
}

}  // namespace game
