// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tests make no named pipes (Windows): every test of them is skipped.
#include "fifo_support.h"

struct NamedPipe::Writer {};

NamedPipe::NamedPipe(const QString&) {}

NamedPipe::~NamedPipe() = default;

bool NamedPipe::supported() { return false; }

bool NamedPipe::made() const { return false; }
