/* Result codes of the SDK adapter's messages ("flag"), shared by the adapter and the game.
 * X(name, code), in the SDK's own order. */
#ifndef TAVI_FLAGS_H
#define TAVI_FLAGS_H

/* The list expands with nothing between entries, so the X passed in must bring its own
   punctuation; FlagCode's X makes each entry a complete if statement. FlagCode also turns the
   entry's name into the text it compares, so renaming an entry changes which state names a control
   document may use: "eFlag_NeedLogin" yields 3001, and a different spelling or case yields
   nothing. The codes are distinct but not sorted, so code must not rely on their order. Each line
   but the last needs its trailing backslash, and a // comment inside the list would swallow the
   entries after it. */
#define TAVI_FLAGS(X)                          \
  X(eFlag_Succ, 0)                             \
  X(eFlag_Kesto_NoAcessToken, 1000)            \
  X(eFlag_Kesto_UserCancel, 1001)              \
  X(eFlag_Kesto_LoginFail, 1002)               \
  X(eFlag_Kesto_NetworkErr, 1003)              \
  X(eFlag_Kesto_NotInstall, 1004)              \
  X(eFlag_Kesto_NotSupportApi, 1005)           \
  X(eFlag_Kesto_AccessTokenExpired, 1006)      \
  X(eFlag_Kesto_PayTokenExpired, 1007)         \
  X(eFlag_Kesto_UnRegistered, 1008)            \
  X(eFlag_Kesto_MessageTypeErr, 1009)          \
  X(eFlag_Kesto_MessageContentEmpty, 1010)     \
  X(eFlag_Kesto_MessageContentErr, 1011)       \
  X(eFlag_Yx_NotInstall, 2000)                 \
  X(eFlag_Yx_NotSupportApi, 2001)              \
  X(eFlag_Yx_UserCancel, 2002)                 \
  X(eFlag_Yx_UserDeny, 2003)                   \
  X(eFlag_Yx_LoginFail, 2004)                  \
  X(eFlag_Yx_RefreshTokenSucc, 2005)           \
  X(eFlag_Yx_RefreshTokenFail, 2006)           \
  X(eFlag_Yx_AccessTokenExpired, 2007)         \
  X(eFlag_Yx_RefreshTokenExpired, 2008)        \
  X(eFlag_Yx_Group_HasNoAuthority, 2009)       \
  X(eFlag_Yx_Group_ParameterError, 2010)       \
  X(eFlag_Yx_Group_HadExist, 2011)             \
  X(eFlag_Yx_Group_AmountBeyond, 2012)         \
  X(eFlag_Yx_Group_IDNotExist, 2013)           \
  X(eFlag_Yx_Group_IDHadCreatedToday, 2014)    \
  X(eFlag_Yx_Group_JoinAmountBeyond, 2015)     \
  X(eFlag_Error, -1)                           \
  X(eFlag_Local_Invalid, -2)                   \
  X(eFlag_Checking_Token, 5001)                \
  X(eFlag_NotInWhiteList, -3)                  \
  X(eFlag_LbsNeedOpenLocationService, -4)      \
  X(eFlag_LbsLocateFail, -5)                   \
  X(eFlag_NeedLogin, 3001)                     \
  X(eFlag_UrlLogin, 3002)                      \
  X(eFlag_NeedSelectAccount, 3003)             \
  X(eFlag_AccountRefresh, 3004)                \
  X(eFlag_Need_Realname_Auth, 3005)            \
  X(eFlag_Need_TAVI_Realname_Auth, 3006)       \
  X(eFlag_InvalidOnGuest, -7)                  \
  X(eFlag_Guest_AccessTokenInvalid, 4001)      \
  X(eFlag_Guest_LoginFailed, 4002)             \
  X(eFlag_Guest_RegisterFailed, 4003)          \
  X(eFlag_Webview_closed, 6001)                \
  X(eFlag_Webview_page_event, 7000)            \
  X(eFlag_CloudGame_Params_Error, 7001)

#endif
