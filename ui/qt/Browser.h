#pragma once

class QString;

/// The desktop's own way to open a web address in the user's web browser: its URL handler.
/// Any result of the desktop is ignored.
void OpenInBrowser(const QString& Address);
