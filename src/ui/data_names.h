/*
 * Keeps the names the screens look up in one macro list and expands it twice, once into constants
 * and once into a table of entries, so the two cannot drift apart. A row gives the group, the
 * constant's identifier, the text to look up and an owner, which may be empty. Remarks between
 * rows must stay in block form, because the joined lines would let a double-slash remark swallow
 * every row after it. Every row but the last ends in a backslash, so a row added at the end needs
 * one put on the row before it.
 */
#pragma once
#include "core/data_names.h"

// The names the screens look up in data and the play core does not (see core/data_names.h).
#define GAME_UI_DATA_NAMES(X)                                                                     \
  /* the start scene: the fade mask, the back-key tip */                                          \
  X(tags, kMask, "Mask", "LevelMain")                                                             \
  X(tags, kQuit, "Quit", "LevelMain")                                                             \
  X(objects, kBGCanvas, "BGCanvas", "")                                                           \
  /* the in-stage panel */                                                                        \
  X(states, kGameMainIn, "GameMainIn", "PanelGame")                                               \
  X(states, kBgSideIn, "BgSideIn", "PanelGame")                                                   \
  X(states, kButtonRetry, "ButtonRetry", "PanelGame")                                             \
  X(states, kButtonBack, "ButtonBack", "PanelGame")                                               \
  X(states, kLoseOut, "LoseOut", "PanelGame")                                                     \
  /* the two pause panels and the language picker */                                             \
  X(tags, kPanelGameStop, "PanelGameStop", "PanelGameStop")                                       \
  X(tags, kPanelStop, "PanelStop", "PanelStop")                                                   \
  X(tags, kPanelLanguage, "PanelLanguage", "PanelLanguages")                                      \
  /* the win panel */                                                                             \
  X(tags, kPanelWin, "PanelWin", "PanelWin")                                                      \
  X(paths, kWinButtons, "Panel", "PanelWin")                                                      \
  X(paths, kTxtNext, "Panel/TxtNext", "PanelWin")                                                 \
  X(paths, kTxtReturn, "Panel/TxtReturn", "PanelWin")                                             \
  X(paths, kTxtRetry, "Panel/TxtRetry", "PanelWin")                                               \
  X(paths, kClearMusic, "ClearMusic", "PanelWin")                                                 \
  X(paths, kPerfectMusic, "PerfectMusic", "PanelWin")                                             \
  X(states, kUiVictoryClearIn, "UiVictoryClearIn", "PanelWin")                                    \
  X(states, kUiVictoryClearInChina, "UiVictoryClearInChina", "PanelWin")                          \
  X(states, kUiVictoryPerfectIn, "UiVictoryPerfectIn", "PanelWin")                                \
  X(states, kUiVictoryPerfectInChina, "UiVictoryPerfectInChina", "PanelWin")                      \
  X(states, kReturnOut, "ReturnOut", "PanelWin")                                                  \
  X(states, kNextOut, "NextOut", "PanelWin")                                                      \
  X(states, kRetryOut, "RetryOut", "PanelWin")                                                    \
  X(states, kShareKestoxuan, "ShareKestoxuan", "ShareTargets")                                    \
  X(states, kShareYxxuan, "ShareYxxuan", "ShareTargets")                                          \
  /* the nodes' opening at a win */                                                               \
  X(states, kPerfectOpen, "PerfectOpen", "NodeOpen")                                              \
  X(states, kGreatOpen, "GreatOpen", "NodeOpen")                                                  \
  /* the stage lists, the works and options panels */                                             \
  X(tags, kPanelLevel, "PanelLevel", "PanelLevel")                                                      \
  X(tags, kPanelWork, "PanelWork", "PanelWork")                                                          \
  X(tags, kPanelOption, "PanelOption", "PanelOption")                                                    \
  X(paths, kCreditText, "BG/Text", "PanelOption")                                                \
  X(paths, kNormalScroller, "Normal/ScrollView", "")                                              \
  X(paths, kHideScroller, "Hide/ScrollView", "")                                                  \
  X(paths, kHardScroller, "Hard/ScrollView", "")                                                  \
  X(states, kStageStart, "StageStart", "")                                                        \
  X(states, kNormal2Hide, "Normal2Hide", "")                                                      \
  X(states, kHide2Normal, "Hide2Normal", "")                                                      \
  X(objects, kNormalList, "Normal", "PanelLevel")                                                 \
  X(objects, kHideList, "Hide", "PanelLevel")                                                     \
  X(objects, kHardList, "Hard", "PanelHard")                                                      \
  X(paths, kItemImage, "Image", "LevelCell")                                                      \
  X(paths, kListJsonInput, "Panel/JsonInput", "PanelLevel")                                          \
  X(paths, kExtraStageMask, "Panel/ButtonExtraStage/TxtMask", "PanelLevel")                       \
  X(paths, kTxtExtraStage, "Panel/ButtonExtraStage/TxtMask/TxtExtraStage", "PanelLevel")          \
  X(paths, kTxtStage, "Panel/ButtonExtraStage/TxtMask/TxtStage", "PanelLevel")                    \
  X(states, kScreenStageOut, "StageOut", "")                                                       \
  X(states, kScreenOptionsOut, "OptionsOut", "")                                                   \
  X(states, kButtonExtraStageIn, "ButtonExtraStageIn", "PanelLevel")                              \
  X(states, kScroll, "scroll", "")                                                                \
  /* the menus' carousels */                                                                      \
  X(objects, kMainMenuList, "MainMenu", "PanelMainMenu")                                          \
  X(objects, kMoreList, "More", "PanelCreatorMenu")                                                            \
  X(paths, kCreatorMenuScroller, "More/ScrollView", "PanelCreatorMenu")                                              \
  X(tags, kPanelMainMenu, "PanelMainMenu", "PanelMainMenu")                                      \
  X(paths, kMainMenuScroller, "MainMenu/ScrollView", "PanelMainMenu")                             \
  X(paths, kCreatorBtn, "CreatorBtn", "PanelMainMenu")                                            \
  X(paths, kNickNameField, "UserName", "PanelMainMenu")                                             \
  X(paths, kItemImageText, "Image/Text", "")                                                      \
  /* the options panel */                                                                         \
  X(paths, kTxtOption, "TxtOption", "PanelOption")                                                \
  X(paths, kTxtLanguage, "ButtonLanguage/TxtLanguage", "PanelOption")                             \
  X(paths, kTxtLanguageIcon, "ButtonLanguage/TxtLanguage/Image", "PanelOption")                   \
  X(paths, kTxtPlayHelpButton, "ButtonPlayHelp/TxtPlayHelp", "PanelOption")                       \
  X(paths, kTxtCerditButton, "ButtonCerdit/TxtCerdit", "PanelOption")                             \
  X(paths, kPlayHelpText, "PlayHelp/ImageMask/TxtPlayHelp", "PanelOption")                        \
  X(paths, kCerditText, "Cerdit/ImageMask/TxtCerdit", "PanelOption")                              \
  /* the title */                                                                                 \
  X(paths, kLogoText, "Logo/Text", "PanelMenu")                                                   \
  X(paths, kBadgeText, "Text", "PanelMenu")                                                       \
  X(paths, kBadgeImage, "Image", "PanelMenu")                                                     \
  X(states, kWelcomeStart, "WelcomeStart", "PanelMenu")                                           \
  X(states, kWelcomeStartChina, "WelcomeStartChina", "PanelMenu")                                 \
  X(states, kWelcomeStandbyChina, "WelcomeStandbyChina", "PanelMenu")                             \
  X(states, kWelcomeOut, "WelcomeOut", "PanelMenu")                                               \
  X(states, kWelcomeOutChina, "WelcomeOutChina", "PanelMenu")                                     \
  X(states, kLogoStart, "LogoStart", "PanelMenu")                                                 \
  /* the title's sign-in half and its save-conflict chooser */                                  \
  X(paths, kStartLabel, "Panel/ButtonStart/TextStart", "PanelMenu")                               \
  X(paths, kOnlineText, "OnlineText", "PanelMenu")                                                \
  X(paths, kOfflineText, "OfflineText", "PanelMenu")                                              \
  /* the tips popup */                                                                            \
  X(paths, kTipsText, "Text", "PanelTips")

namespace game {

// This expansion has to come before the tables below, which use its constants: the row for
// kReturnOut in the group states becomes states::kReturnOut, named again in kWaitedUiStates. An
// identifier may appear once per group, while a text may repeat, as "Text" does for kBadgeText and
// kTipsText. A state listed as waited for need not come from this list: states::kBgSideOut is
// declared through the core header. Changing a text changes what is looked up; renaming a constant
// changes only the code that uses it.
GAME_UI_DATA_NAMES(GAME_DATA_NAME_CONSTANT)

inline constexpr DataName kUiDataNames[] = {GAME_UI_DATA_NAMES(GAME_DATA_NAME_ENTRY)};

// The states the screens wait to see played through (layer 0, normalized time above 1), with
// their controllers: each must hold at its end rather than loop or move on.
inline constexpr DataName kWaitedUiStates[] = {
    {DataKind::AnimatorState, states::kButtonRetry, "PanelGame"},
    {DataKind::AnimatorState, states::kButtonBack, "PanelGame"},
    {DataKind::AnimatorState, states::kUiVictoryClearIn, "PanelWin"},
    {DataKind::AnimatorState, states::kUiVictoryClearInChina, "PanelWin"},
    {DataKind::AnimatorState, states::kUiVictoryPerfectIn, "PanelWin"},
    {DataKind::AnimatorState, states::kUiVictoryPerfectInChina, "PanelWin"},
    {DataKind::AnimatorState, states::kReturnOut, "PanelWin"},
    {DataKind::AnimatorState, states::kNextOut, "PanelWin"},
    {DataKind::AnimatorState, states::kRetryOut, "PanelWin"},
    {DataKind::AnimatorState, states::kBgSideOut, "PanelGame"},
};

}  // namespace game
