#include "resources/toolbar_data.h"

#include "platform/custom_resources.h"

namespace resources {

void RegisterToolbarData() {
  platform::RegisterResource(kToolbarDataType, kMainToolbarData,
                             {
                                 13,        // entries
                                 500, 198,  // help
                                 0, 8,      // separator
                                 501, 202,  // moon phases
                                 502, 203,  // events
                                 503, 204,  // on this day
                                 505, 300,  // astronomical data
                                 504, 205,  // reports
                                 0, 8,      // separator
                                 506, 301,  // world time zones
                                 508, 303,  // preferences
                                 509, 206,  // position on Earth
                                 507, 302,  // system information
                                 510, 307,  // context help
                             });
}

}  // namespace resources
