#pragma once

namespace Tavi {

// Result codes of the SDK's result records (the codes the game tells apart).
struct eFlag {
  static constexpr int eFlag_Succ = 0;
  static constexpr int eFlag_Error = -1;
  static constexpr int eFlag_Local_Invalid = -2;
};

// The messaging platforms of a login.
struct ePlatform {
  static constexpr int ePlatform_None = 0;  // log in from the stored record
  static constexpr int ePlatform_Tallo = 1;
  static constexpr int ePlatform_Kesto = 2;
  static constexpr int ePlatform_ZukhLogin = 3;
  static constexpr int ePlatform_KestoHall = 4;
  static constexpr int ePlatform_Guest = 5;
};

// Permission bits; the game asks for all of them.
struct ePermission {
  static constexpr int eOPEN_ALL = 0xffffff;
};

// Levels of the SDK's crash-report log.
struct eQuiloLogLevel {
  static constexpr int eQuiloLogLevel_D = 4;
};

}  // namespace Tavi
