"""The exceptions of gearcap: each carries the program's own message."""


class Error(Exception):
    """A command of gearcap that cannot be carried out in the present state."""


class InputError(Error, ValueError):
    """A value that the rule of its field refused, or a case or spectrum table that cannot be read.

    symbol, value: the field and the text it was given (None where no field refused);
    message: what the field rule said (its messages, one per line); accepts: the values the rule
    accepts; line: the line of the case or table (None for a single value).
    """

    def __init__(self, symbol, value, messages, accepts="", message_tells_limit=True, line=0):
        self.symbol = symbol or None
        self.value = value if symbol else None
        self.messages = list(messages)
        self.message = "\n".join(self.messages)
        self.accepts = accepts or None
        self.line = line or None
        self._tells_limit = message_tells_limit
        super().__init__(self._text())

    def _text(self):
        parts = []
        if self.symbol and self.value:
            parts.append(f"{self.symbol}={self.value} is refused")
        if self.message:
            parts.append(self.message)
        # The accepted values follow where the rule's message does not tell them.
        if self.accepts and not (self.message and self._tells_limit):
            parts.append(f"{self.symbol} accepts {self.accepts}")
        text = ": ".join(parts[:2]) + "".join("; " + part for part in parts[2:])
        return f"line {self.line}: {text}" if self.line else text

    def __reduce__(self):
        return (type(self), (self.symbol, self.value, self.messages, self.accepts or "", self._tells_limit,
                             self.line or 0))


class CalculationStopped(Error):
    """The Calculation command ended without results.

    message: what stopped it (the last message or question of the run); messages: all of them;
    dialog and field: where the program sends the user (None for none); state: "stopped", or
    "incomplete" when the input check failed.
    """

    def __init__(self, state, messages, dialog="", field=""):
        self.state = state
        self.messages = list(messages)
        self.message = self.messages[-1] if self.messages else "the calculation stopped"
        self.dialog = dialog or None
        self.field = field or None
        where = ""
        if self.dialog:
            where = f" [dialog {self.dialog}" + (f", field {self.field}" if self.field else "") + "]"
        super().__init__(self.message + where)

    def __reduce__(self):
        return (type(self), (self.state, self.messages, self.dialog or "", self.field or ""))


class FileError(Error, OSError):
    """A data file, report or drawing that cannot be read or written; the message is the program's."""

    def __init__(self, message, path):
        super().__init__(message)
        self.path = path

    def __reduce__(self):
        return (type(self), (str(self), self.path))


class MessageWarning(UserWarning):
    """What a field rule said of a value it accepted, as the dialog shows it."""
