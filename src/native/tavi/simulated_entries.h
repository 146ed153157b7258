/*
 * Declares overloads of Run that differ in their Tag argument, so the entry is chosen at compile
 * time. Where no overload fits the arguments, the call still compiles and lands in the logging
 * template of entry_dispatch.h. A new overload must therefore be declared here with parameters
 * that match its row in TAVI_ADAPTER_ENTRIES.
 */
#pragma once
#include "native/tavi/entry_dispatch.h"

// The entries the desktop stand-in carries out; every other entry is a logging no-op.
namespace tavi_standin {

void Run(Tag<EntryId::setBridge>, TaviBridge bridge);

void Run(Tag<EntryId::Login>, tavi_int platform);
// The result is returned at once; the login's outcome comes through the bridge.
tavi_int Run(Tag<EntryId::LoginOpt>, tavi_int platform, tavi_int overtime);
void Run(Tag<EntryId::QrCodeLogin>, tavi_int platform);
void Run(Tag<EntryId::LoginWithLocalInfo>);
char* Run(Tag<EntryId::GetLoginRecord>);
tavi_bool Run(Tag<EntryId::Logout>);
void Run(Tag<EntryId::SetPermission>, tavi_int permissions);
tavi_bool Run(Tag<EntryId::IsPlatformInstalled>, tavi_int platform);

void Run(Tag<EntryId::SendToTalloWithPhotoPath>, tavi_int scene, tavi_text mediaTagName, tavi_text imgPath,
         tavi_text messageExt, tavi_text messageAction);
void Run(Tag<EntryId::SendToKestoWithPhoto>, tavi_int scene, tavi_text imgPath);
tavi_bool Run(Tag<EntryId::SendToKesto>, tavi_int scene, tavi_text title, tavi_text desc, tavi_text url,
              tavi_text imgurl, tavi_int imgUrlLen);

void Run(Tag<EntryId::QuiloLog>, tavi_int level, tavi_text log);
void Run(Tag<EntryId::ReportEngineData>, tavi_text name, tavi_text jsonData);

}  // namespace tavi_standin
