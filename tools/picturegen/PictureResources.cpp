// The pictures themselves come in as resources compiled beside this file;
// a library needs one source of its own.
