/*
 * Registers the four settings of a content description under their field names; the run-time
 * Content reference is not among them.
 */
#include "framework/LoaderManager/ContentData.h"

namespace CorvalleTools::LoaderManager {

GM_REGISTER(ContentData, "CorvalleTools.LoaderManager.ContentData") {
  t.Field("_useCustomID", &ContentData::_useCustomID);
  t.Field("_id", &ContentData::_id);
  t.Field("_unloadMode", &ContentData::_unloadMode);
  t.Field("_autoActiveWhenLoaded", &ContentData::_autoActiveWhenLoaded);
}

}  // namespace CorvalleTools::LoaderManager
