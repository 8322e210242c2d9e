#pragma once
// Whether the machine reports a connection to the internet.
//
// The system's network information backend answers; when it has none, or cannot tell, the connection counts
// as available: the download that follows finds out for sure, and a user is never refused an update only
// because the machine does not report its network state.
//
// Tests replace the answer through the update data's own query (ISistemaDaAtualizacao::Internet).
bool InternetDisponivel();
