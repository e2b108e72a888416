#include "skin/controls/passes.h"

#include "skin/controls/check_and_radio.h"
#include "skin/controls/combo_box.h"
#include "skin/controls/header.h"
#include "skin/controls/list.h"
#include "skin/controls/progress_bar.h"
#include "skin/controls/static_control.h"
#include "skin/controls/trackbar.h"
#include "skin/controls/transparent_control.h"
#include "skin/controls/up_down.h"
#include "skin/core/buttons.h"

namespace skin {

void RunControlPasses(SkinWindowRecord& record, HWND parent) {
  SkinPushButtons(record, parent);
  SkinCheckAndRadioButtons(record, parent);
  SkinEditsAndComboBoxes(record, parent);
  SkinTrackbars(record, parent);
  SkinProgressBars(record, parent);
  SkinListControls(record, parent);
  SkinUpDowns(record, parent);
  SkinHeaders(record, parent);
}

void RunDialogPasses(SkinWindowRecord& record, HWND dialog) {
  RunControlPasses(record, dialog);
  SkinStatics(record, dialog);
  SkinToolbars(dialog);
}

}  // namespace skin
