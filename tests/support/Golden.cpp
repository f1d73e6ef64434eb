#include "support/Golden.h"

#include "AppInfo.h"

namespace valimbo::golden {

std::string Caption() {
    return std::string("Valimbo v1.0 by ") + AuthorName + " [" + AuthorUrl + "]";
}

std::string WebLinkText() {
    return std::string(AuthorName) + " [" + AuthorUrl + "]";
}

std::string AboutDescription() {
    return std::string("Valimbo v1.0 beta. Programming: ") + AuthorName;
}

std::string WebUrl() {
    return AuthorUrl;
}

std::string MailLinkText() {
    return AuthorMail;
}

std::string MailUrl() {
    return std::string("mailto:") + AuthorMail + "?Subject=\"Valimbo\"";
}

}  // namespace valimbo::golden
