// Takes the place of the desktop's opener for some URL schemes and records what it was handed: the
// last step of a link, intercepted.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace valimbo::test {

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // The empty scheme is that of an empty URL.
    explicit UrlRecorder(const QStringList& schemes = {"http", "mailto", ""});
    ~UrlRecorder() override;

    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl& url);

private:
    QStringList schemes_;
};

}  // namespace valimbo::test
