#pragma once
// Connects the server link (queue, downloads, completion step) to the windows
// of the interface thread: the wait window, the active window, the certificate
// question.

void PodlaczInterfejsSerwera();
