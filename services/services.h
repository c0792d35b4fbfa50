// Everything that the screen and the scene ask of the services, in one include.
#pragma once

#include "services/adverts/ad_manager.h"
#include "services/analytics/event_log.h"
#include "services/analytics/stats_sdk_ins.h"
#include "services/analytics/tracking.h"
#include "services/community/comment.h"
#include "services/community/qq_tool.h"
#include "services/config/channel_config.h"
#include "services/sdk/quillet_manager.h"
#include "services/sharing/share_ctrl.h"
#include "services/third_plugins_init.h"
#include "services/web/net_config.h"
#include "services/web/net_time.h"
