#pragma once

namespace eng::test {

struct LanguageSample {
  int language;
  const char* text;
};

// What the game's screens say, in each of the four languages.
inline constexpr LanguageSample kLanguageSamples[] = {
    {1, "点击水面，释放涟漪。完美通关！第三关 · 隐藏关卡已开启"},
    {2, "點擊水面，釋放漣漪。完美通關！第三關 · 隱藏關卡已開啟"},
    {3, "Tap the water to release a ripple. Perfect clear! Stage 3 - 100%"},
    {4, "水面をタップして波紋を放とう。パーフェクトクリア！ステージ３"},
};

}  // namespace eng::test
