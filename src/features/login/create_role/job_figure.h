#pragma once

#include "ui/widget.h"

namespace velmoran {

class QImage;

/// One job on the carousel of role creation: its two portraits, the chosen sex large and in colour before the other,
/// with the job's description and name beside them.
class JobFigure : public QWidget {
public:
    static constexpr Seconds duration = 0.5;

    /// `job` counts from 0.
    JobFigure(int job, float portraitOffset);

    int job() const { return job_; }
    int8_t sex() const { return sex_; }
    /// Brings the other sex to the front, and calls `done` when its portrait has arrived.
    void switchSex(int8_t sex, Callback<> done = {});
    /// The description and the name, which only the front figure shows.
    void fadeWords(bool in, Seconds time);

private:
    QImage& portrait(int8_t sex) const;

    int job_;
    int8_t sex_;
    Handle<QImage> portraits_[2];
    Handle<QImage> description_;
};

}  // namespace velmoran
