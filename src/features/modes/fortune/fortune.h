#pragma once

#include <array>
#include <optional>

#include "protocol/fortune.h"
#include "ui/window.h"

namespace velmoran {

class FortuneResult;
class QFrameAnimate;
class QImage;
class QLabel;
class QList;

/// The fortune teller's stall: three sticks at three prices, drawn once a day. A bucket shakes for 1.5 s while the
/// server picks the sign, and the result opens when both are done. The teller's face follows his count, and the
/// latest draws of all players run along the top.
class Fortune : public QWindow {
public:
    static inline Handle<Fortune> inst;

    Fortune();

    /// Asks for the stall; the answer builds it.
    void request();
    /// Builds the stall, the first time only.
    void init();
    void setInitData(const FORTUNE_InitResponse& data);

    /// A sign has come: it is held until the bucket has shaken its time.
    void saveResult(FORTUNE_SignResponse sign);
    /// One of the two ends of a draw; the second opens the result. A failed draw ends it at once.
    void stopAnimation(bool succeeded = true);
    Owned<Node> makeResult(int number, const std::string& text, const std::string& right) const;

    bool running() const { return running_; }
    /// The stall was smashed from this window's result.
    bool isBroken = false;
    Handle<FortuneResult> resultDialog;

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    struct Bucket {
        Handle<QLabel> shengwang;
        Handle<QLabel> cost;
        Handle<QButtonGreen> button;
        int32_t price = 0;
    };

    void buildSticks();
    void buildDesk();
    void drawStick(int stick);
    void startAnimation();
    void endAnimation();
    void popResultDialog();

    bool isFirst_ = true;
    bool running_ = false;
    bool isPrepare_ = false;
    /// 1 to 3.
    int lastFortuneType_ = 0;
    std::array<Bucket, kStickTypes> buckets_;
    Handle<QImage> desk_;
    Handle<QImage> head_;
    Handle<QLabel> maming_;
    Handle<QList> list_;
    Handle<QLayer> colorlayer_;
    Handle<QFrameAnimate> bucket_;
    std::optional<FORTUNE_SignResponse> saved_;
};

}  // namespace velmoran
