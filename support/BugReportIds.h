// Resource ids of the support library's own resources.
#pragma once

#define IDD_BUG_REPORT 100
#define IDC_REPORT_PROMPT 1000
#define IDC_REPORT_TEXT 1001
#define IDC_REPORT_NOTE 1002
