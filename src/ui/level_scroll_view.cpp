#include "ui/level_scroll_view.h"

#include "platform/component_type.h"
#include "platform/object.h"
#include "ui/data_names.h"
#include "ui/item_level.h"

namespace game {

// The classic and hidden lists' labels are their stage names; the challenge list's drop the
// key's "h", so its cells take the key the record carries.
void LevelScrollViewCell::ShowOnItem(const LevelCellDto& record) {
  auto* item = object().GetComponent<ItemLevel>();
  const eng::GameObject* list = List();
  if (!item || !list) return;
  if (list->name() == objects::kNormalList || list->name() == objects::kHideList) {
    item->nameLevel = record.Message;
  } else if (list->name() == objects::kHardList) {
    item->nameLevel = record.nameLevel;
  }
  item->ChangeItemCheck();
}

RS_REGISTER_COMPONENT(LevelScrollView, "LevelScrollView") { DescribeSnapListViewFields(t); }

RS_REGISTER_COMPONENT(LevelScrollViewCell, "LevelScrollViewCell") { DescribeSnapListCellFields(t); }

}  // namespace game
