#pragma once

// Every maintenance, test and diagnostic tool of the help pages.
#include "DebugMode.h"
#include "EncodingMag.h"
#include "EncodingPCSC.h"
#include "MechanicalTestsTab.h"
#include "OffsetSettingsWidget.h"
#include "PrintHeadReplacement.h"
#include "PrintTestsCard.h"
#include "PrinterCleaning.h"
#include "PrinterCommandPrompting.h"
#include "PrnViewerWidget.h"
