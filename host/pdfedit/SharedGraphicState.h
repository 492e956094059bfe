// A graphic state shared by every element and text run drawn with it, until one of them is
// changed: copies share one record, and a change made through edit() copies it first when
// anyone else holds it (copy on write).
#pragma once

#include "pdfedit/GraphicState.h"

#include <memory>

namespace host {

class SharedGraphicState {
public:
    SharedGraphicState() : state_(initial()) {}
    explicit SharedGraphicState(const GraphicState& state)
        : state_(std::make_shared<GraphicState>(state)) {}

    const GraphicState& operator*() const { return *state_; }
    const GraphicState* operator->() const { return state_.get(); }
    // The state to change, this holder's own.
    GraphicState& edit() {
        if (state_.use_count() > 1)
            state_ = std::make_shared<GraphicState>(*state_);
        return *state_;
    }
    bool sharesWith(const SharedGraphicState& other) const { return state_ == other.state_; }
    // Takes the other's record when the two are equal, so that equal states are one record.
    bool shareIfSame(const SharedGraphicState& other) {
        if (state_ != other.state_ && !state_->sameAs(*other.state_))
            return false;
        state_ = other.state_;
        return true;
    }

private:
    // The state a content starts with, one record for all.
    static const std::shared_ptr<GraphicState>& initial() {
        static const std::shared_ptr<GraphicState> state = std::make_shared<GraphicState>();
        return state;
    }
    std::shared_ptr<GraphicState> state_;
};

} // namespace host
