/*
 * Filters out the events about single ad sources, the attempt, fill and failure of loading and of
 * bidding. Each gets one log line and returns true, which tells a unit's handler, such as
 * TopOnBanner::OnEvent, to stop there.
 */
#include "ads/TopOnEvents.h"

#include "ads/Logger.h"

bool TopOnEvents::LogAdSourceEvent(const platform::AdSdkEvent& e) {
    using Kind = platform::AdSdkEvent::Kind;
    switch (e.kind) {
        case Kind::SourceAttempt:
            Logger::Log("Developer startLoadingADSource------");
            return true;
        case Kind::SourceFilled:
            Logger::Log("Developer finishLoadingADSource------");
            return true;
        case Kind::SourceFail:
            Logger::Log("Developer failToLoadADSource------");
            return true;
        case Kind::BiddingAttempt:
            Logger::Log("Developer startBiddingADSource------");
            return true;
        case Kind::BiddingFilled:
            Logger::Log("Developer finishBiddingADSource------");
            return true;
        case Kind::BiddingFail:
            Logger::Log("Developer failBiddingADSource------");
            return true;
        default:
            // Not logged here; the caller goes on to its own switch.
            return false;
    }
}
