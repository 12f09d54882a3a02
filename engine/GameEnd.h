#pragma once
// The end of a deal, won or lost. The results layer implements it; it may start
// the next deal from inside the call.

namespace virsella {

class GameEnd {
public:
    virtual ~GameEnd() = default;
    virtual void Win() = 0;
    virtual void lose() = 0;
};

}  // namespace virsella
