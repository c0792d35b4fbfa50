// Every kind of widget, and the stage they stand on.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/pager.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/shape.h"
#include "engine/ui/spotlight.h"
#include "engine/ui/stage.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
