// Resource ids of zub.exe (zub.rc).
#pragma once

#define ZUB_RES_APP_ICON 1
