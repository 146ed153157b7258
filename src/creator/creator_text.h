#pragma once
#include <string>
#include <string_view>

namespace eng {
class UiText;
}

namespace game {

// The creator's captions, degree labels and output labels are written by their
// simplified-Chinese design text, whose row in the text table gives the player's language.
// Without a row the design text stands.
std::string CreatorText(std::string_view key);
// Sets the label to the text of the key in the player's language and in that language's font.
void ShowCreatorText(eng::UiText& label, std::string_view key);

}  // namespace game
