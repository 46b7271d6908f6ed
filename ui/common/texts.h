// The user's texts live with the reports (report/texts.h), where the command line
// reaches them too; the windows include them from here.
#pragma once

#include "report/texts.h"
