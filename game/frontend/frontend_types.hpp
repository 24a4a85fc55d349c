#pragma once
// Registers the front-end screens, the rewarded-ad loader, the ad test panel and the
// leaderboard with their configured fields and the methods their buttons call.
namespace cc {

class Registry;

void registerFrontendTypes(Registry& reg);
// Forgets the statics of these behaviours (tests start each case fresh).
void resetFrontendStatics();

}  // namespace cc
